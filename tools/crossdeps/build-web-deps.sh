#!/usr/bin/env bash
# Builds SDL2, SDL2_mixer and SDL2_image for the web with emscripten, from Debian's own sources,
# once, into $KESH_DEPS/web (static libraries and their CMake packages); prints that folder.
# Emscripten's own downloaded SDL2 port is not used: its cache is frozen on Debian. Each library is
# therefore told where our SDL2 is (SDL2_DIR), or it would find the sysroot's package that pulls
# the port in.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

KESH_DEPS=${KESH_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/keshvale-deps}

# MP3 through the dr_mp3 decoder SDL2_mixer's source carries; no other codec.
MIXER_OPTIONS=(
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF
  -DSDL2MIXER_VORBIS=OFF
)
# PNG through SDL2_image's bundled stb_image; no external image library.
IMAGE_OPTIONS=(
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF
)

# deps_build NAME PREFIX JOBS CONFIGURE... -- OPTIONS...
# Configures $KESH_DEPS/src/NAME with the CONFIGURE command (cmake, or a wrapper such as emcmake
# followed by cmake), builds and installs it into PREFIX unless its stamp says that is done.
deps_build() {
  local name=$1 prefix=$2 jobs=$3
  shift 3
  local configure=()
  while [ "$1" != "--" ]; do configure+=("$1"); shift; done
  shift
  local src=$KESH_DEPS/src/$name
  local version
  version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version 2>/dev/null || echo unknown)
  local stamp="$prefix/.stamp-$name"
  local want="$version ${configure[*]} $*"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return 0; fi
  echo "deps: building $name $version into $prefix" >&2
  local build=$prefix/build/$name
  rm -rf "$build"
  mkdir -p "$prefix/build"
  "${configure[@]}" -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$build.log" 2>&1 \
    && cmake --build "$build" -j"$jobs" >>"$build.log" 2>&1 \
    && cmake --install "$build" >>"$build.log" 2>&1 \
    || { echo "deps: $name failed; the last lines of $build.log:" >&2; tail -n 30 "$build.log" >&2; return 1; }
  echo "$want" >"$stamp"
}

"$here/fetch-sources.sh" >/dev/null

prefix=$KESH_DEPS/web
mkdir -p "$prefix"
jobs=${KESH_JOBS:-8}
# Emscripten's JavaScript tools need Debian's packaged node modules (acorn) on the node path.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake=(emcmake cmake)

deps_build SDL2 "$prefix" "$jobs" "${emcmake[@]}" -- \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
sdl=(-DBUILD_SHARED_LIBS=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2")
deps_build SDL2_mixer "$prefix" "$jobs" "${emcmake[@]}" -- "${sdl[@]}" "${MIXER_OPTIONS[@]}" -DSDL2MIXER_CMD=OFF
deps_build SDL2_image "$prefix" "$jobs" "${emcmake[@]}" -- "${sdl[@]}" "${IMAGE_OPTIONS[@]}"
echo "$prefix"
