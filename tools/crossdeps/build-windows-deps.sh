#!/usr/bin/env bash
# Builds the Windows libraries of the game (SDL2, SDL2_mixer, SDL2_image as DLLs, GoogleTest as
# static libraries) with mingw-w64 from Debian's sources, once, into $KESH_DEPS/windows.
#   tools/crossdeps/build-windows-deps.sh     prints that folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${KESH_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/keshvale-deps}
DEPS_PREFIX=$cache/windows
DEPS_CONFIGURE=(cmake)
DEPS_CMAKE_ARGS=(-DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DKESH_CROSS_PREFIX="$DEPS_PREFIX")
DEPS_MIXER_ARGS=()
# shellcheck source=deps-common.sh
. "$here/deps-common.sh"
deps_build_all >&2
echo "$DEPS_PREFIX"
