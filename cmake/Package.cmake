# The Debian package (cpack -G DEB in the build folder): keshvale_<version>_amd64.deb with the install
# rules' layout under /usr, its dependencies found by dpkg-shlibdeps, the copyright and a changelog.
set(KESH_MAINTAINER "The Keshvale developers <developers@keshvale.org>")

# A package without a Debian revision is a native one: its changelog is changelog.gz, one entry a release.
execute_process(COMMAND date -R -u -d "${KESH_RELEASE_DATE} 12:00" OUTPUT_VARIABLE release_time
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${KESH_PACKAGE_DIR}/changelog
     "keshvale (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${PROJECT_VERSION}.\n\n"
     " -- ${KESH_MAINTAINER}  ${release_time}\n")
add_custom_command(
  OUTPUT ${KESH_PACKAGE_DIR}/changelog.gz
  COMMAND gzip -9nkf ${KESH_PACKAGE_DIR}/changelog
  DEPENDS ${KESH_PACKAGE_DIR}/changelog
  VERBATIM)
add_custom_target(package_changelog DEPENDS ${KESH_PACKAGE_DIR}/changelog.gz)
add_dependencies(content package_changelog)
install(FILES ${KESH_PACKAGE_DIR}/changelog.gz DESTINATION share/doc/keshvale)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME keshvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KESH_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "action platform game through vaults of monsters and treasure")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Keshvale is a single-player action platform game. Seen from the side, the\n"
    "adventurer climbs through stages of stone, ropes and doors, shoots monsters\n"
    "with bullets and rockets and collects hearts, ammunition, keys, treasure and\n"
    "drinks with timed powers on the way to each stage's exit. Eight environments\n"
    "have four stages and a treasure stage each.\n"
    "\n"
    "It plays with the keyboard or a game controller, full screen or in a window,\n"
    "and keeps a local high-score table and, if the player wishes, an online list.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
