#!/usr/bin/env bash
# The web version, built with emscripten into build-web/ (the site in build-web/site/), from the
# content of a native build; with test it then runs the web tests (ctest in build-web).
#   tools/web/build.sh [CONTENT] [test]     CONTENT: a native build's bin/ (default build/bin)
set -euo pipefail
cd "$(dirname "$0")/../.."
content=build/bin
run_tests=no
for a in "$@"; do
  case "$a" in
    test) run_tests=yes ;;
    *) content=$a ;;
  esac
done
content=$(realpath "$content")
jobs=${KESH_JOBS:-8}
# Emscripten's JavaScript optimiser finds its acorn among Debian's packaged node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

deps=$(tools/crossdeps/build-web-deps.sh)
cmake --preset web -DKESH_WEB_DEPS="$deps" -DKESH_CONTENT_DIR="$content" >/dev/null
cmake --build build-web -j"$jobs"
if [ "$run_tests" = yes ]; then
  ctest --test-dir build-web --output-on-failure
fi
