# The Debian package: cmake --build build --target package gives
# letreiro_VERSION_amd64.deb with what `cmake --install` puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME letreiro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "letreiro developers <letreiro@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design the LED destination signs of buses")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "letreiro designs what the electronic LED destination signs of a bus show and\n writes the file that the sign controller loads from a pen drive.\n letreiro-cli does the same work in batch.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
