#!/usr/bin/env bash
# Builds SDL2, SDL2_mixer and SDL2_image for the web (static libraries and their CMake packages)
# with emscripten from Debian's sources, once, into $KESH_DEPS/web.
#   tools/crossdeps/build-web-deps.sh     prints that folder
# Emscripten's downloaded SDL2 port is never used (Debian's emscripten cache is frozen): each library
# is told where our SDL2 is, or it would find the sysroot's SDL2 package, which pulls the port in.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${KESH_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/keshvale-deps}
DEPS_PREFIX=$cache/web
DEPS_CONFIGURE=(emcmake cmake)
DEPS_CMAKE_ARGS=(-DBUILD_SHARED_LIBS=OFF -DSDL2_DIR="$DEPS_PREFIX/lib/cmake/SDL2")
DEPS_SDL2_ARGS=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF)
DEPS_MIXER_ARGS=()
DEPS_GTEST=no
# Emscripten's JavaScript tools need Debian's packaged node modules (acorn) on the node path.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# shellcheck source=deps-common.sh
. "$here/deps-common.sh"
deps_build_all >&2
echo "$DEPS_PREFIX"
