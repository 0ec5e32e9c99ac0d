# What `cmake --install` puts where. The game finds its data from the installed binary
# (bin/../share/nightwake), so the prefix can be anything, and a package can be moved.
include(GNUInstallDirs)

set(NW_DATA_DIR ${CMAKE_INSTALL_DATADIR}/nightwake)
set(NW_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/nightwake)
file(RELATIVE_PATH nw_data_from_bin /${CMAKE_INSTALL_BINDIR} /${NW_DATA_DIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/engine/Paths.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             NW_DATA_FROM_BINARY="${nw_data_from_bin}" NW_SYSTEM_FONT="${NW_FONT}")

install(TARGETS nightwake RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(FILES LICENSE THIRD_PARTY.md README.md DESTINATION ${NW_DOC_DIR} COMPONENT game)
install(FILES LICENSE DESTINATION ${NW_DOC_DIR} RENAME copyright COMPONENT game)  # where Debian looks
# A copy of the font and its licence, for systems without it; the Debian package uses the system's.
install(FILES ${NW_FONT} DESTINATION ${NW_DATA_DIR} COMPONENT font)
install(FILES dist/DejaVu-LICENSE.txt DESTINATION ${NW_DATA_DIR} COMPONENT font)

install(FILES dist/org.nightwake.Nightwake.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT game)
set(NW_HOMEPAGE "https://nightwake.org" CACHE STRING "The game's home page, named in the metainfo")
set(NW_SCREENSHOT_URL "${NW_HOMEPAGE}/docs/house" CACHE STRING
    "Where the screenshots of docs/house/ are published, for the metainfo")
configure_file(dist/org.nightwake.Nightwake.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/org.nightwake.Nightwake.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/org.nightwake.Nightwake.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

# The man page, from --help.
find_program(NW_GZIP gzip)
set(nw_man ${CMAKE_BINARY_DIR}/dist/nightwake.6)
add_custom_command(OUTPUT ${nw_man}
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:nightwake> -DOUT=${nw_man} -DDATE=${NW_RELEASE_DATE}
          -P ${CMAKE_SOURCE_DIR}/tools/manpage.cmake
  DEPENDS nightwake ${CMAKE_SOURCE_DIR}/tools/manpage.cmake VERBATIM)
if(NW_GZIP)
  add_custom_command(OUTPUT ${nw_man}.gz COMMAND ${NW_GZIP} -9 -n -k -f ${nw_man} DEPENDS ${nw_man} VERBATIM)
  set(nw_man ${nw_man}.gz)
endif()
add_custom_target(manpage ALL DEPENDS ${nw_man})
install(FILES ${nw_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)

# The icons, drawn by the game's own picture code in every size the desktop asks for.
if(TARGET nw_sdl)
  add_executable(make_icons tools/make_icons.cpp)
  target_link_libraries(make_icons PRIVATE nw_content SDL2::SDL2 SDL2_image::SDL2_image)
  set(NW_ICON_SIZES 16 22 24 32 48 64 128 256 512)
  set(icons)
  foreach(size IN LISTS NW_ICON_SIZES)
    list(APPEND icons ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/nightwake.png)
  endforeach()
  add_custom_command(OUTPUT ${icons} COMMAND make_icons ${CMAKE_BINARY_DIR}/icons ${NW_ICON_SIZES}
                     DEPENDS make_icons VERBATIM)
  add_custom_target(icons ALL DEPENDS ${icons})
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT game)
endif()
