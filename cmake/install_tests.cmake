# Tests of what gets installed: an install into a temporary prefix, its
# desktop files validated and the installed game run with SDL's dummy
# drivers; the Debian package's contents and dependencies, lintian's verdict
# on it, and the same package from two builds. The scripts end on their
# own: every run of the game has a time limit.
add_test(NAME InstalledGame
  COMMAND ${CMAKE_SOURCE_DIR}/tests/cmake/installed_game_test.sh ${CMAKE_BINARY_DIR})
add_test(NAME DebianPackage
  COMMAND ${CMAKE_SOURCE_DIR}/tests/cmake/debian_package_test.sh ${CMAKE_BINARY_DIR})
# These install from the build tree; a package also writes its staging
# folder there.
set_tests_properties(InstalledGame DebianPackage PROPERTIES
  RESOURCE_LOCK build_tree_install TIMEOUT 300 SKIP_RETURN_CODE 77)
# Lintian on the package, when it is installed: no error and no warning.
add_test(NAME DebianLintian
  COMMAND ${CMAKE_SOURCE_DIR}/tests/cmake/debian_lintian_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(DebianLintian PROPERTIES
  RESOURCE_LOCK build_tree_install TIMEOUT 300 SKIP_RETURN_CODE 77)
# Two builds of the game in other folders, one after the other, give the
# same package. Not under the sanitizers: the package is the release build's.
if(NOT QUARNEX_SANITIZE)
  add_test(NAME ReproduciblePackage
    COMMAND ${CMAKE_SOURCE_DIR}/tests/cmake/reproducible_package_test.sh ${CMAKE_SOURCE_DIR})
  set_tests_properties(ReproduciblePackage PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
endif()
