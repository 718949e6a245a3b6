# The installed game, laid out as Debian lays out games: the programs in games (or bin), the content
# in share/keshvale, where the game looks for it from ../share/keshvale beside its own folder (so any
# prefix works); the desktop entry, metainfo, icons, manual pages and copyright where desktops and
# package tools look for them. Generated files come from the build tree.
set(KESH_INSTALL_BINDIR games CACHE STRING
    "The programs' folder under the prefix, one level deep: games as Debian has it, or bin; the content is found from there")
if(KESH_INSTALL_BINDIR MATCHES "/")
  message(FATAL_ERROR "KESH_INSTALL_BINDIR must be one folder (bin, games): the game looks for ../share/keshvale")
endif()
set(KESH_APP_ID org.keshvale.Keshvale)
set(KESH_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/content/desktop)
set(KESH_METAINFO ${KESH_DESKTOP_DIR}/${KESH_APP_ID}.metainfo.xml)
set(KESH_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)

# The newest release in the metainfo is the one this build makes; its date dates the manual pages
# and the package's changelog.
file(READ ${KESH_METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\" date=\"([0-9-]+)\"")
  message(FATAL_ERROR "${KESH_METAINFO} names no release")
endif()
set(KESH_RELEASE_VERSION ${CMAKE_MATCH_1})
set(KESH_RELEASE_DATE ${CMAKE_MATCH_2})
if(NOT KESH_RELEASE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${KESH_METAINFO}: the newest release is ${KESH_RELEASE_VERSION}, the project's version "
                      "${PROJECT_VERSION}: add the release there")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KESH_METAINFO} ${CMAKE_SOURCE_DIR}/LICENSE)

install(TARGETS keshvale keshvale-sim RUNTIME DESTINATION ${KESH_INSTALL_BINDIR})
foreach(dir grafix Level wav musix)
  install(DIRECTORY ${KESH_DATA_DIR}/${dir} DESTINATION share/keshvale)
endforeach()
# The window's icon stays with the content; the theme takes every size under the one name.
install(FILES ${KESH_DATA_DIR}/icons/keshvale-64.png DESTINATION share/keshvale/icons)
foreach(size ${KESH_ICON_SIZES})
  install(FILES ${KESH_DATA_DIR}/icons/keshvale-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME keshvale.png)
endforeach()
install(FILES ${KESH_DATA_DIR}/icons/keshvale.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${KESH_DESKTOP_DIR}/${KESH_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${KESH_METAINFO} DESTINATION share/metainfo)

# Manual pages, in the games section, with the version and date filled in and compressed as Debian
# keeps them.
set(KESH_MAN_PAGES)
foreach(page keshvale keshvale-sim)
  configure_file(${CMAKE_SOURCE_DIR}/content/man/${page}.6 ${KESH_PACKAGE_DIR}/man/${page}.6 @ONLY)
  add_custom_command(
    OUTPUT ${KESH_PACKAGE_DIR}/man/${page}.6.gz
    COMMAND gzip -9nkf ${KESH_PACKAGE_DIR}/man/${page}.6
    DEPENDS ${KESH_PACKAGE_DIR}/man/${page}.6
    VERBATIM)
  list(APPEND KESH_MAN_PAGES ${KESH_PACKAGE_DIR}/man/${page}.6.gz)
endforeach()
install(FILES ${KESH_MAN_PAGES} DESTINATION share/man/man6)

# The licence in Debian's machine-readable copyright format (Debian calls the MIT licence Expat).
file(READ ${CMAKE_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "Copyright \\(c\\) ([^\n]*)\n(.*)")
  message(FATAL_ERROR "LICENSE names no copyright holder")
endif()
set(holder ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
string(CONCAT copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       "Upstream-Name: Keshvale\n\nFiles: *\nCopyright: ${holder}\nLicense: Expat\n ${terms}\n")
file(WRITE ${KESH_PACKAGE_DIR}/copyright "${copyright}")
install(FILES ${KESH_PACKAGE_DIR}/copyright DESTINATION share/doc/keshvale)

add_custom_target(man_pages DEPENDS ${KESH_MAN_PAGES})
# Made with the content, so that a build for playing can be installed too.
add_dependencies(content man_pages)
