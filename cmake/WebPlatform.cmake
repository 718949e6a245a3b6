# The browser build (emscripten): SDL2, SDL2_mixer and SDL2_image come from our own build of
# Debian's sources (tools/crossdeps/build-web-deps.sh), never from emscripten's port downloads.
# Only the game, the engine and the runner are compiled; the content is the native build's.
set(KESH_WEB_DEPS "" CACHE PATH "Prefix of the web SDL2 libraries (tools/crossdeps/build-web-deps.sh)")
set(KESH_CONTENT_DIR "" CACHE PATH "The native build's bin folder, holding grafix, Level, wav and musix")
if(NOT KESH_WEB_DEPS OR NOT EXISTS ${KESH_WEB_DEPS}/lib/cmake/SDL2)
  message(FATAL_ERROR "KESH_WEB_DEPS must name the prefix that tools/crossdeps/build-web-deps.sh printed")
endif()

# Named explicitly: the sysroot's own SDL2 package would add the port download to every link.
set(SDL2_DIR ${KESH_WEB_DEPS}/lib/cmake/SDL2)
set(SDL2_mixer_DIR ${KESH_WEB_DEPS}/lib/cmake/SDL2_mixer)
set(SDL2_image_DIR ${KESH_WEB_DEPS}/lib/cmake/SDL2_image)
find_package(SDL2 REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${SDL2_DIR})
find_package(SDL2_mixer REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${SDL2_mixer_DIR})
# SDL2_image reads PNG through its bundled stb_image, yet its installed package asks for libpng
# whenever PNG is on: an empty stand-in answers that.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${SDL2_image_DIR})
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()
# The names the engine links on the desktop, over the static web libraries.
add_library(PkgConfig::SDL2_IMAGE INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_IMAGE INTERFACE SDL2_image::SDL2_image-static)
add_library(PkgConfig::SDL2_MIXER INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_MIXER INTERFACE SDL2_mixer::SDL2_mixer-static)

# The game reports failures as exceptions; emscripten leaves catching them off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
# The JavaScript helpers SDL2's audio calls, which emscripten adds only for its own SDL2 port (named
# in a file: their names begin with a dollar sign, which no build tool passes on unharmed).
add_link_options(-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/WebLibraryFunctions.json)
