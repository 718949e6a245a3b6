# Shared by the cross-platform dependency builds (sourced, not run): builds SDL2, SDL2_mixer,
# SDL2_image and GoogleTest and installs cpp-httplib's header from the sources of fetch-sources.sh into one prefix per target
# platform, each library once (a stamp marks it done, so a later build reuses it).
# The caller sets:
#   DEPS_PREFIX     install folder, e.g. $KESH_DEPS/windows
#   DEPS_CONFIGURE  array: the configure command up to its arguments, e.g. (cmake) or (emcmake cmake)
#   DEPS_CMAKE_ARGS array: arguments every library gets (toolchain and the like)
# and calls deps_build_all, optionally with extra SDL2_mixer arguments in DEPS_MIXER_ARGS, SDL2's own
# in DEPS_SDL2_ARGS (default: shared only) and DEPS_GTEST=no where no tests are built.

deps_src=$("$(dirname "${BASH_SOURCE[0]}")/fetch-sources.sh")
deps_jobs=${KESH_DEPS_JOBS:-8}

# deps_build NAME [cmake arguments...]: configure, build and install one library unless done.
deps_build() {
  local name=$1; shift
  local stamp=$DEPS_PREFIX/.built-$name
  [ -f "$stamp" ] && return 0
  local work=$DEPS_PREFIX/build/$name
  rm -rf "$work"
  echo "Building $name into $DEPS_PREFIX"
  "${DEPS_CONFIGURE[@]}" -S "$deps_src/$name" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$DEPS_PREFIX" -DCMAKE_PREFIX_PATH="$DEPS_PREFIX" \
    "${DEPS_CMAKE_ARGS[@]}" "$@" >"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
  cmake --build "$work" -j"$deps_jobs" >>"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
  cmake --install "$work" >>"$work.log" 2>&1 || { tail -40 "$work.log" >&2; return 1; }
  rm -rf "$work"
  touch "$stamp"
}

deps_build_all() {
  mkdir -p "$DEPS_PREFIX/build" "$DEPS_PREFIX/include"
  # Debian's own httplib.h is split from a compiled library; the source's header is whole (header-only).
  cp "$deps_src/cpp-httplib/httplib.h" "$DEPS_PREFIX/include/httplib.h"
  deps_build SDL2 -DSDL_TEST=OFF "${DEPS_SDL2_ARGS[@]:--DSDL_STATIC=OFF}"
  # Only what the game plays: WAV sound effects and MP3 music through the dr_mp3 the source carries.
  deps_build SDL2_mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_VORBIS=OFF "${DEPS_MIXER_ARGS[@]}"
  # PNG through the stb_image the source carries.
  deps_build SDL2_image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF
  [ "${DEPS_GTEST:-yes}" = no ] ||
    deps_build googletest -DBUILD_GMOCK=ON -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=ON
}
