# `cpack -G DEB` makes a Debian package of what cmake/install.cmake installs,
# with its library dependencies worked out by dpkg-shlibdeps, so the package
# asks for SDL2 and the C++ runtime and nothing of the build.
set(CPACK_PACKAGE_NAME quarnex)
set(CPACK_PACKAGE_VENDOR "Quarnex developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of turning and sliding coloured pieces")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Square and hexagonal boards of coloured pieces that move when you click\n"
  "rotation and slide handles: 30 built-in boards, undo and redo, saved\n"
  "games, a board editor and best results, in 640x480 and 16 colours as on\n"
  "the DOS machines it was made for.")
set(CPACK_PACKAGE_CONTACT "Quarnex developers <quarnex@localhost>")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
