# `cpack -G DEB` makes a Debian package of what cmake/install.cmake installs,
# with its library dependencies worked out by dpkg-shlibdeps, so the package
# asks for SDL2 and the C++ runtime and nothing of the build. Every file in
# it is dated with the last commit's time and the archive's members are in
# sorted order, so two builds of one commit give the same package.
set(CPACK_PACKAGE_NAME quarnex)
set(CPACK_PACKAGE_VENDOR "Quarnex developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of turning and sliding coloured pieces")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Square and hexagonal boards of coloured pieces that move when you click\n"
  "rotation and slide handles: 30 built-in boards, undo and redo, saved\n"
  "games, a board editor and best results, in 640x480 and 16 colours as on\n"
  "the DOS machines it was made for.")
set(CPACK_PACKAGE_CONTACT "${QUARNEX_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUARNEX_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_CUSTOM_INSTALL_VARIABLES QUARNEX_PACKAGE=deb)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# cpack reads SOURCE_DATE_EPOCH from its environment; this file is read by
# cpack itself, so the package does not depend on the shell it runs in.
set(QUARNEX_CPACK_PROJECT_CONFIG ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)
file(WRITE ${QUARNEX_CPACK_PROJECT_CONFIG}.new
     "set(ENV{SOURCE_DATE_EPOCH} ${QUARNEX_SOURCE_DATE_EPOCH})\n")
configure_file(${QUARNEX_CPACK_PROJECT_CONFIG}.new ${QUARNEX_CPACK_PROJECT_CONFIG} COPYONLY)
set(CPACK_PROJECT_CONFIG_FILE ${QUARNEX_CPACK_PROJECT_CONFIG})
include(CPack)
