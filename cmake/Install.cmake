# SPDX-License-Identifier: GPL-3.0-or-later
# Installing like a Linux game: the programs in the games binary folder, the pictures and sounds
# once in the games data folder, launchers, icons, AppStream data, a manual page, the manuals;
# `cpack` makes a Debian package of it.
set(NEBRAX_BINDIR games CACHE STRING "where the programs go, below the prefix")
set(NEBRAX_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games/nebrax CACHE STRING
    "where the pictures and sounds go, below the prefix")
set(NEBRAX_APPID org.nebrax.Nebrax)

# Manual pages and the changelog go compressed, as Debian's packaging rules want them.
function(nebrax_gzip source)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${name}.gz
    COMMAND gzip -9nc ${source} > ${CMAKE_BINARY_DIR}/dist/${name}.gz
    DEPENDS ${source} VERBATIM)
  add_custom_target(nebrax_gzip_${name} ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/${name}.gz)
endfunction()

# The installed program finds its data and documents relative to its own folder.
file(RELATIVE_PATH data_from_bin /p/${NEBRAX_BINDIR} /p/${NEBRAX_GAMEDATADIR})
file(RELATIVE_PATH doc_from_bin /p/${NEBRAX_BINDIR} /p/${CMAKE_INSTALL_DOCDIR})
set_source_files_properties(src/platform/AppFolder.cpp PROPERTIES COMPILE_DEFINITIONS
  "NEBRAX_DATA_FROM_BIN=\"${data_from_bin}\";NEBRAX_DOC_FROM_BIN=\"${doc_from_bin}\"")

install(TARGETS nebrax_eng nebrax_eng_nosound nebrax_deu nebrax_deu_nosound
  RUNTIME DESTINATION ${NEBRAX_BINDIR})
install(DIRECTORY data/ DESTINATION ${NEBRAX_GAMEDATADIR})
install(FILES ${CMAKE_BINARY_DIR}/manual/Manual_English.pdf ${CMAKE_BINARY_DIR}/manual/Anleitung_Deutsch.pdf
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The launchers start the programs by their full path, known only when installing (cpack
# installs to its own prefix).
foreach(launcher ${NEBRAX_APPID} ${NEBRAX_APPID}.Deutsch)
  install(CODE "
    set(NEBRAX_INSTALLED_BIN \"\${CMAKE_INSTALL_PREFIX}/${NEBRAX_BINDIR}\")
    set(launcher \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${launcher}.desktop\")
    message(STATUS \"Installing: \${launcher}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/dist/${launcher}.desktop.in\" \"\${launcher}\" @ONLY)")
endforeach()
foreach(size 48 64 128 256)
  install(FILES res/icon${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${NEBRAX_APPID}.png)
endforeach()
# The software centres' data. AppStream takes screenshots only by a web address, never by an
# installed file: the pictures are installed beside the metainfo, and the metainfo names them
# only when NEBRAX_SCREENSHOT_URL says where they are published.
set(NEBRAX_SCREENSHOT_URL "" CACHE STRING
    "web address under which the screenshots (menu.png, flight.png, battle.png, station.png) are published")
set(screenshots ${CMAKE_BINARY_DIR}/dist/screenshots)
set(NEBRAX_SCREENSHOTS)
foreach(shot menu flight battle station)
  list(APPEND NEBRAX_SCREENSHOTS ${screenshots}/${shot}.png)
endforeach()
add_custom_command(OUTPUT ${NEBRAX_SCREENSHOTS}
  COMMAND nebrax_grab_eng --store ${screenshots} ${CMAKE_SOURCE_DIR}/data
  DEPENDS nebrax_grab_eng
  COMMENT "Grabbing the screenshots of the software centres" VERBATIM)
add_custom_target(nebrax_screenshots ALL DEPENDS ${NEBRAX_SCREENSHOTS})
install(FILES ${NEBRAX_SCREENSHOTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo/${NEBRAX_APPID})
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/dist/${NEBRAX_APPID}.metainfo.xml\" metainfo)
  if(\"${NEBRAX_SCREENSHOT_URL}\" STREQUAL \"\")
    string(REGEX REPLACE \"\n  <screenshots>.*</screenshots>\" \"\" metainfo \"\${metainfo}\")
  else()
    string(REPLACE \"@NEBRAX_SCREENSHOT_URL@\" \"${NEBRAX_SCREENSHOT_URL}\" metainfo \"\${metainfo}\")
  endif()
  set(target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/metainfo/${NEBRAX_APPID}.metainfo.xml\")
  message(STATUS \"Installing: \${target}\")
  file(WRITE \"\${target}\" \"\${metainfo}\")")

# The licence and the history, where Debian looks for them: the copyright file in its
# machine-readable form, and the changelog.
install(FILES dist/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
nebrax_gzip(${CMAKE_SOURCE_DIR}/dist/changelog)
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})


# One manual page for the four programs: the others are links to it.
nebrax_gzip(${CMAKE_SOURCE_DIR}/dist/nebrax.6)
install(FILES ${CMAKE_BINARY_DIR}/dist/nebrax.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(exe nebrax_eng nebrax_eng_nosound nebrax_deu nebrax_deu_nosound)
  install(CODE "file(CREATE_LINK nebrax.6.gz
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man6/${exe}.6.gz\" SYMBOLIC)")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nebrax)
set(CPACK_PACKAGE_VENDOR "NEBRAX")
set(CPACK_PACKAGE_CONTACT "NEBRAX developers <nebrax@nebrax.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "space strategy and flight game in a galaxy at war")
# the lines of the package's description, each within 80 characters
set(CPACK_PACKAGE_DESCRIPTION
  "Command a ship of Space Fleet in the war of the humans and the Apa’ars
against the Torvans: set courses on the galaxy map, fly, refuel and repair at
the stations, fight real-time battles and capture enemy planets while the war
runs on by itself, one turn a game day. English and German, each with and
without sound.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# the fonts the screens are drawn with, and Qt's window-system plugins
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-qpa-plugins")
include(CPack)
