# The libraries of a cross build (Windows with mingw-w64): our own builds of SDL2, SDL2_mixer,
# SDL2_image, GoogleTest and the whole cpp-httplib header under KESH_CROSS_PREFIX
# (tools/crossdeps/build-windows-deps.sh), under the target names the native build's pkg-config
# lookups give, so the rest of the build links the same names on every platform.
if(NOT KESH_CROSS_PREFIX)
  message(FATAL_ERROR "KESH_CROSS_PREFIX must name the folder of the cross-built libraries")
endif()
find_package(SDL2 REQUIRED CONFIG)
# SDL2_image's and SDL2_mixer's package files look for the libraries of codecs we built without
# (libpng for one), so their DLLs are named here directly.
function(kesh_cross_dll target name)
  find_file(${name}_DLL ${name}.dll PATHS ${KESH_CROSS_PREFIX}/bin NO_DEFAULT_PATH REQUIRED)
  find_file(${name}_IMPLIB lib${name}.dll.a PATHS ${KESH_CROSS_PREFIX}/lib NO_DEFAULT_PATH REQUIRED)
  add_library(${target} SHARED IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${${name}_DLL} IMPORTED_IMPLIB ${${name}_IMPLIB}
    INTERFACE_INCLUDE_DIRECTORIES ${KESH_CROSS_PREFIX}/include/SDL2 INTERFACE_LINK_LIBRARIES SDL2::SDL2)
endfunction()
kesh_cross_dll(PkgConfig::SDL2_IMAGE SDL2_image)
kesh_cross_dll(PkgConfig::SDL2_MIXER SDL2_mixer)

add_library(PkgConfig::HTTPLIB INTERFACE IMPORTED)
target_include_directories(PkgConfig::HTTPLIB INTERFACE ${KESH_CROSS_PREFIX}/include)
if(WIN32)
  # cpp-httplib talks through Winsock; it needs Windows 8's API level for its socket calls.
  target_link_libraries(PkgConfig::HTTPLIB INTERFACE ws2_32)
  target_compile_definitions(PkgConfig::HTTPLIB INTERFACE _WIN32_WINNT=0x0A00)
endif()

# The compiler's runtimes (libstdc++, libgcc, winpthread) are linked in, so the programs need no DLL
# but SDL's; those sit beside them in bin/ as in the release.
add_link_options(-static)
add_custom_target(runtime_dlls ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:SDL2::SDL2> $<TARGET_FILE:PkgConfig::SDL2_IMAGE>
    $<TARGET_FILE:PkgConfig::SDL2_MIXER> ${KESH_BIN_DIR}
  COMMENT "Copying the SDL DLLs beside the programs")

# The content is data: the native build's tools make it once and the cross build copies it unchanged.
set(KESH_CONTENT_DIR "" CACHE PATH "bin folder of a native build holding grafix, Level, wav and musix")
if(NOT IS_DIRECTORY "${KESH_CONTENT_DIR}/grafix")
  message(FATAL_ERROR "KESH_CONTENT_DIR (${KESH_CONTENT_DIR}) holds no generated content: build natively first")
endif()
add_custom_target(content ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KESH_CONTENT_DIR}/grafix ${KESH_DATA_DIR}/grafix
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KESH_CONTENT_DIR}/Level ${KESH_DATA_DIR}/Level
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KESH_CONTENT_DIR}/wav ${KESH_DATA_DIR}/wav
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KESH_CONTENT_DIR}/musix ${KESH_DATA_DIR}/musix
  COMMENT "Copying the content of the native build")
