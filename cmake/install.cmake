# What `cmake --install` puts where, in the layout of a desktop game on a
# Linux system: the program in bin (in games in the Debian package, as
# Debian puts games), its read-only data in share/quarnex (found from the
# program's own place, so a moved prefix still works), and the desktop
# entry, AppStream metainfo, icons and manual page where desktops and `man`
# look for them. Needs cmake/release.cmake first.
include(GNUInstallDirs)

set(QUARNEX_APP_ID org.quarnex.Quarnex)
set(QUARNEX_ICON_SIZES 16 22 24 32 48 64 128 256)
set(QUARNEX_SCREENSHOTS title square-board hexagonal-board editor)

# The compiler's name and version in every object say nothing a player
# needs, and differ from one compiler update to the next.
add_custom_command(TARGET quarnex_installed POST_BUILD
  COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:quarnex_installed> VERBATIM)

# The Debian package (cmake/packaging.cmake) sets QUARNEX_PACKAGE to deb
# while it installs; the program's folder is chosen then, so one build
# serves both.
install(CODE "
  if(QUARNEX_PACKAGE STREQUAL deb)
    set(QUARNEX_PROGRAM_DIR games)
  else()
    set(QUARNEX_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
  endif()")
install(TARGETS quarnex_installed RUNTIME DESTINATION "\${QUARNEX_PROGRAM_DIR}")
install(FILES data/QUARNEX.PIC data/QUARNEX.HLX DESTINATION ${CMAKE_INSTALL_DATADIR}/quarnex)
install(FILES dist/${QUARNEX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${QUARNEX_ICON_SIZES})
  install(FILES data/icons/quarnex-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${QUARNEX_APP_ID}.png)
endforeach()

# The version and the release notes go into the metainfo and the manual
# page from the one place they are written.
set(QUARNEX_METAINFO ${CMAKE_BINARY_DIR}/${QUARNEX_APP_ID}.metainfo.xml)
configure_file(dist/${QUARNEX_APP_ID}.metainfo.xml.in ${QUARNEX_METAINFO} @ONLY)
install(FILES ${QUARNEX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(dist/quarnex.6.in ${CMAKE_BINARY_DIR}/quarnex.6 @ONLY)
file(WRITE ${CMAKE_BINARY_DIR}/debian/changelog.new "${QUARNEX_DEBIAN_CHANGELOG}")
configure_file(${CMAKE_BINARY_DIR}/debian/changelog.new ${CMAKE_BINARY_DIR}/debian/changelog
               COPYONLY)

# Manual pages and changelogs go compressed, without a time stamp, so a
# package built twice is the same.
function(quarnex_gzip source target)
  add_custom_command(OUTPUT ${target} COMMAND gzip -9nc ${source} > ${target}
                     DEPENDS ${source} VERBATIM)
endfunction()
set(QUARNEX_MAN_PAGE ${CMAKE_BINARY_DIR}/quarnex.6.gz)
set(QUARNEX_DEBIAN_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/debian/changelog.gz)
quarnex_gzip(${CMAKE_BINARY_DIR}/quarnex.6 ${QUARNEX_MAN_PAGE})
quarnex_gzip(${CMAKE_BINARY_DIR}/debian/changelog ${QUARNEX_DEBIAN_CHANGELOG_GZ})
add_custom_target(quarnex_compressed_docs ALL
                  DEPENDS ${QUARNEX_MAN_PAGE} ${QUARNEX_DEBIAN_CHANGELOG_GZ})
install(FILES ${QUARNEX_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(QUARNEX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quarnex)
install(FILES README.md CHANGELOG.md platform/FONT-LICENSE.txt DESTINATION ${QUARNEX_DOC_DIR})
foreach(name ${QUARNEX_SCREENSHOTS})
  install(FILES data/screenshots/${name}.png DESTINATION ${QUARNEX_DOC_DIR}/screenshots)
endforeach()
# The licence goes as LICENSE, but a Debian package has both licences in
# its machine-readable copyright instead, its own changelog, and the lintian
# notes that are meant.
set(QUARNEX_DEBIAN_DOC ${CMAKE_SOURCE_DIR}/dist/debian)
install(CODE "
  set(doc \"\${CMAKE_INSTALL_PREFIX}/${QUARNEX_DOC_DIR}\")
  if(QUARNEX_PACKAGE STREQUAL deb)
    file(INSTALL DESTINATION \"\${doc}\" TYPE FILE
         FILES \"${QUARNEX_DEBIAN_DOC}/copyright\" \"${QUARNEX_DEBIAN_CHANGELOG_GZ}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/lintian/overrides\"
         TYPE FILE FILES \"${QUARNEX_DEBIAN_DOC}/lintian-overrides\" RENAME quarnex)
  else()
    file(INSTALL DESTINATION \"\${doc}\" TYPE FILE FILES \"${CMAKE_SOURCE_DIR}/LICENSE\")
  endif()")
