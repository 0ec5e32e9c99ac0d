# The Debian package: `cpack -G DEB` in the build folder. Its dependencies are computed from the
# binary (dpkg-shlibdeps); the font comes from the system's fonts-dejavu-core, not a copy of ours.
set(CPACK_PACKAGE_NAME nightwake)
set(CPACK_PACKAGE_VENDOR "The Nightwake developers")
set(CPACK_PACKAGE_CONTACT "The Nightwake developers <dev@nightwake.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person horror escape game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Wake at night in a dark house: open doors, take keys, pills and a flashlight, read notes, answer\n"
       "the telephone, and keep away from Ana. Story mode and survival mode, in English and Spanish.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${NW_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # nightwake_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")  # a software renderer where the GPU has none
# Everything but our copy of the font, in one package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game)
include(CPack)
