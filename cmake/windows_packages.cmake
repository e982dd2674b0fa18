# The Windows packages (scripts/windows.sh): `cmake --build B --target
# windows_packages` makes quarnex-VERSION-win64.zip, a folder that plays
# wherever it is unpacked, and quarnex-VERSION-setup.exe, an NSIS installer
# for the current user alone (no administrator) with a Start menu entry and
# an uninstaller that removes only what it installed.
set(WINDOWS_PACKAGE quarnex-${PROJECT_VERSION}-win64)
set(WINDOWS_STAGE ${CMAKE_BINARY_DIR}/${WINDOWS_PACKAGE})
set(WINDOWS_ZIP ${CMAKE_BINARY_DIR}/${WINDOWS_PACKAGE}.zip)
set(WINDOWS_SETUP ${CMAKE_BINARY_DIR}/quarnex-${PROJECT_VERSION}-setup.exe)
set(WINDOWS_FILES ${CMAKE_SOURCE_DIR}/data/QUARNEX.PIC ${CMAKE_SOURCE_DIR}/data/QUARNEX.HLX
    ${CMAKE_SOURCE_DIR}/platform/FONT-LICENSE.txt)
if(EXISTS ${CMAKE_SOURCE_DIR}/LICENSE)
  list(APPEND WINDOWS_FILES ${CMAKE_SOURCE_DIR}/LICENSE)
endif()
add_custom_command(OUTPUT ${WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WINDOWS_STAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WINDOWS_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quarnex> ${WINDOWS_FILES} ${WINDOWS_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/README.md ${WINDOWS_STAGE}/README.txt
  COMMAND ${CMAKE_COMMAND} -E tar cf ${WINDOWS_ZIP} --format=zip ${WINDOWS_PACKAGE}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS quarnex ${WINDOWS_FILES} ${CMAKE_SOURCE_DIR}/README.md VERBATIM)
find_program(MAKENSIS makensis REQUIRED)
add_custom_command(OUTPUT ${WINDOWS_SETUP}
  COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DSTAGE=${WINDOWS_STAGE}
          -DOUTFILE=${WINDOWS_SETUP} ${CMAKE_SOURCE_DIR}/hosts/sdl/windows/installer.nsi
  DEPENDS ${WINDOWS_ZIP} ${CMAKE_SOURCE_DIR}/hosts/sdl/windows/installer.nsi VERBATIM)
add_custom_target(windows_packages DEPENDS ${WINDOWS_ZIP} ${WINDOWS_SETUP})
