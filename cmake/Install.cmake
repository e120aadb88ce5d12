# The desktop install: cmake --install BUILD [--prefix DIR] [--strip], in the GNUInstallDirs
# layout. The program finds its data in ../share/torsigrid beside its own folder, so bin/ and
# share/ must stay side by side.
include(GNUInstallDirs)
file(RELATIVE_PATH TORSIGRID_DATA_FROM_BIN /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${CMAKE_INSTALL_DATADIR})
if(NOT TORSIGRID_DATA_FROM_BIN STREQUAL "../share")
  message(FATAL_ERROR "The game finds its data in ../share beside its program: CMAKE_INSTALL_BINDIR "
                      "(${CMAKE_INSTALL_BINDIR}) and CMAKE_INSTALL_DATADIR (${CMAKE_INSTALL_DATADIR}) "
                      "must be bin and share under one prefix")
endif()

install(TARGETS torsigrid RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${STAGED_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/torsigrid
        PATTERN ".stamp" EXCLUDE PATTERN "*.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/dist/torsigrid.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon: the drawing itself, and pictures of it at the sizes desktops look for first.
set(TORSIGRID_ICON ${CMAKE_SOURCE_DIR}/assets/Sprites/logo.svg)
set(TORSIGRID_ICON_SIZES 16 24 32 48 64 128 256 512)
set(ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
install(FILES ${TORSIGRID_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME torsigrid.svg)
if(NOT CMAKE_CROSSCOMPILING)
  add_executable(torsigrid_icongen ${CMAKE_SOURCE_DIR}/tools/icongen/main.cpp)
  torsigrid_warnings(torsigrid_icongen)
  target_link_libraries(torsigrid_icongen PRIVATE SDL2_image::SDL2_image SDL2::SDL2)
  add_custom_command(OUTPUT ${ICONS_DIR}/.stamp
    COMMAND torsigrid_icongen ${TORSIGRID_ICON} ${ICONS_DIR} ${TORSIGRID_ICON_SIZES}
    COMMAND ${CMAKE_COMMAND} -E touch ${ICONS_DIR}/.stamp
    DEPENDS torsigrid_icongen ${TORSIGRID_ICON}
    COMMENT "Drawing the icons")
  add_custom_target(torsigrid_icons ALL DEPENDS ${ICONS_DIR}/.stamp)
  install(DIRECTORY ${ICONS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor PATTERN ".stamp" EXCLUDE)

  # The manual page is the --help text, so it is written by the program just built.
  find_program(GZIP gzip)
  set(MAN_PAGE ${CMAKE_BINARY_DIR}/torsigrid.6)
  add_custom_command(OUTPUT ${MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:torsigrid> -DVERSION=${PROJECT_VERSION}
            -DOUTPUT=${MAN_PAGE} -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    DEPENDS torsigrid ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    COMMENT "Writing the manual page")
  if(GZIP)
    add_custom_command(OUTPUT ${MAN_PAGE}.gz COMMAND ${GZIP} -9nkf ${MAN_PAGE} DEPENDS ${MAN_PAGE})
    set(MAN_PAGE ${MAN_PAGE}.gz)
  endif()
  add_custom_target(torsigrid_man ALL DEPENDS ${MAN_PAGE})
  install(FILES ${MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

configure_file(${CMAKE_SOURCE_DIR}/dist/com.torsigrid.game.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/com.torsigrid.game.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/com.torsigrid.game.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
