# CMake toolchain for 64-bit Windows with Debian's mingw-w64. The posix thread model is the one
# whose libstdc++ has std::thread and std::mutex (the online list's HTTP client needs them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KESH_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KESH_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KESH_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KESH_MINGW_TRIPLE}-windres)
# KESH_CROSS_PREFIX: the folder of our own cross-built libraries (build-windows-deps.sh).
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESH_CROSS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${KESH_MINGW_TRIPLE} ${KESH_CROSS_PREFIX})
# Programs run at build time come from the build machine; libraries and headers never do.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
