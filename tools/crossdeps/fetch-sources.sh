#!/usr/bin/env bash
# Fetches Debian's own sources of the libraries the Windows and web builds compile themselves
# (SDL2, SDL2_mixer, SDL2_image, GoogleTest, cpp-httplib), once, into a cache outside the checkout.
# The deb-src lists live in a private apt configuration, so the machine's own apt is untouched.
#   tools/crossdeps/fetch-sources.sh        prints the folder holding the unpacked sources
# KESH_DEPS (default ~/.cache/keshvale-deps) is the cache; sources land in $KESH_DEPS/src/<name>.
set -euo pipefail

cache=${KESH_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/keshvale-deps}
src=$cache/src
packages=(libsdl2 libsdl2-mixer libsdl2-image googletest cpp-httplib)
# The folder name each source unpacks to, without its version.
names=(SDL2 SDL2_mixer SDL2_image googletest cpp-httplib)

have_all() {
  for n in "${names[@]}"; do [ -d "$src/$n" ] || return 1; done
}

if ! have_all; then
  command -v dpkg-source >/dev/null || {
    echo "fetch-sources: dpkg-source is missing (Debian package dpkg-dev)" >&2; exit 1; }
  apt=$cache/apt
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$src"
  # Every "deb" entry of the machine's lists, as "deb-src".
  : >"$apt/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt/sources.list"
  fi
  : >"$apt/deb-src.sources"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # Only stanzas of the Debian archive: other vendors rarely publish sources.
    grep -qi 'debian' "$f" || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >>"$apt/deb-src.sources"
    echo >>"$apt/deb-src.sources"
  done
  mkdir -p "$apt/parts"
  cp "$apt/deb-src.sources" "$apt/parts/deb-src.sources"
  opts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache::Archives="$apt/archives"
        -o Dir::Cache="$apt" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" -qq update
  work=$(mktemp -d "$cache/fetch.XXXXXX")
  (cd "$work" && apt-get "${opts[@]}" -qq source "${packages[@]}" >/dev/null)
  for i in "${!packages[@]}"; do
    n=${names[$i]}
    # libsdl2-2.26.5+dfsg -> SDL2 and so on: the unpacked folder is the only one of that package.
    d=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "${packages[$i]}-[0-9]*" | head -n1)
    [ -n "$d" ] || { echo "fetch-sources: ${packages[$i]} did not unpack" >&2; exit 1; }
    rm -rf "${src:?}/$n"
    mv "$d" "$src/$n"
  done
  rm -rf "$work"
fi
echo "$src"
