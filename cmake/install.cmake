# What `cmake --install` puts where, in the layout of a desktop game on a
# Linux system: the program in bin, its read-only data in share/quarnex
# (found from the program's own place, so a moved prefix still works), and
# the desktop entry, AppStream metainfo, icons and manual page where desktops
# and `man` look for them.
include(GNUInstallDirs)

set(QUARNEX_APP_ID org.quarnex.Quarnex)
set(QUARNEX_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS quarnex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/QUARNEX.PIC data/QUARNEX.HLX DESTINATION ${CMAKE_INSTALL_DATADIR}/quarnex)
install(FILES dist/${QUARNEX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${QUARNEX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${QUARNEX_ICON_SIZES})
  install(FILES data/icons/quarnex-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${QUARNEX_APP_ID}.png)
endforeach()

# Manual pages go compressed, without a time stamp, so a package built
# twice is the same.
set(QUARNEX_MAN_PAGE ${CMAKE_BINARY_DIR}/quarnex.6.gz)
add_custom_command(OUTPUT ${QUARNEX_MAN_PAGE}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/dist/quarnex.6 > ${QUARNEX_MAN_PAGE}
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/quarnex.6 VERBATIM)
add_custom_target(quarnex_man_page ALL DEPENDS ${QUARNEX_MAN_PAGE})
install(FILES ${QUARNEX_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES README.md platform/FONT-LICENSE.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quarnex)
