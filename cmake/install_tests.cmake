# Tests of what gets installed: an install into a temporary prefix, its
# desktop files validated and the installed game run with SDL's dummy
# drivers; and the Debian package's contents and dependencies. The scripts
# end on their own: every run of the game has a time limit.
add_test(NAME InstalledGame
  COMMAND ${CMAKE_SOURCE_DIR}/tests/cmake/installed_game_test.sh ${CMAKE_BINARY_DIR})
add_test(NAME DebianPackage
  COMMAND ${CMAKE_SOURCE_DIR}/tests/cmake/debian_package_test.sh ${CMAKE_BINARY_DIR})
# Both install from the build tree; the package also writes its staging
# folder there.
set_tests_properties(InstalledGame DebianPackage PROPERTIES
  RESOURCE_LOCK build_tree_install TIMEOUT 300 SKIP_RETURN_CODE 77)
