#!/usr/bin/env bash
# One entry point for players, developers and CI: installs what is missing,
# builds game and content, then plays or tests.
#   ./keshvale.sh play [game options]      build the game and its content, then start it
#   ./keshvale.sh test [--sanitize]        build everything and run the test suite
#   ./keshvale.sh build [--sanitize]       build only
#   ./keshvale.sh windows [test]           also cross-build build-windows/keshvale-windows.zip
#                                          (test: then run its tests under Wine)
#   ./keshvale.sh web [test]               also build the web version into build-web/site/
#                                          (test: then run its tests under Node and in Chromium)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libcairo2-dev librsvg2-dev fonts-dejavu-core
  libmp3lame-dev espeak-ng libespeak-ng-dev mpg123 sox
  libgtest-dev libbenchmark-dev
  libcpp-httplib-dev libsqlite3-dev libssl-dev
  libpq-dev postgresql nginx openssl systemd chromium
  xvfb xauth
  openbox xdotool imagemagick x11-apps x11-utils python3
  desktop-file-utils appstream groff-base dpkg-dev lintian
)
# The Windows release: the cross compiler, Debian's sources of the libraries, Wine for its tests.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 dpkg-dev zip wine wine64)
# The web version: emscripten, Node for its runner, Debian's sources of the libraries, the browser
# and ImageMagick for its tests.
WEB_PACKAGES=(emscripten nodejs dpkg-dev chromium imagemagick python3)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
}

cmd=${1:-play}
[ $# -gt 0 ] && shift
preset=default
if [ "${1:-}" = "--sanitize" ]; then preset=sanitize; shift; fi
builddir=build
[ "$preset" = sanitize ] && builddir=build-sanitize

[ "$cmd" = windows ] && PACKAGES+=("${WINDOWS_PACKAGES[@]}")
[ "$cmd" = web ] && PACKAGES+=("${WEB_PACKAGES[@]}")
install_missing
cmake --preset "$preset" >/dev/null
targets=()
# Playing needs only the game and its content; the tests, benchmarks and runner wait for `test`.
[ "$cmd" = play ] && targets=(--target keshvale content)
# The web version takes the native content, compares its runner with the native one and talks to
# the native score server in its online test.
[ "$cmd" = web ] && targets=(--target content keshvale-sim scoreserver)
cmake --build "$builddir" -j"$(nproc)" "${targets[@]}"

case "$cmd" in
  play)  exec "$builddir/bin/keshvale" "$@" ;;
  test)  ctest --test-dir "$builddir" --output-on-failure -j"$(nproc)" "$@" ;;
  build) ;;
  windows)
    tools/windows/build.sh "$builddir/bin"
    if [ "${1:-}" = test ]; then exec tools/windows/wine-tests.sh "$builddir/bin"; fi ;;
  web) exec tools/web/build.sh "$builddir/bin" "$@" ;;
  *) echo "usage: $0 play|test|build|windows|web [--sanitize]" >&2; exit 2 ;;
esac
