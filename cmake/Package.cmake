# The Debian package: tools/package.sh (a stripped Release build, cpack -G DEB, lintian).
# dpkg-shlibdeps finds the libraries the program links; the ones it opens at run time
# (SDL2_mixer, SDL2_image, ICU) and the fonts it looks up are named here, at the oldest versions
# with every function the program resolves.
string(REGEX MATCH "^[0-9]+" ICU_MAJOR "${ICU_VERSION}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torsigrid)
set(CPACK_PACKAGE_VENDOR "Torsigrid Studio")
set(CPACK_PACKAGE_CONTACT "Torsigrid Studio <support@torsigrid.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory puzzle with a tumbling grid")
# CPack puts the summary first and indents the lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A square grid lights a few cells; you memorise them, the grid tumbles in 3D
and snaps to a new orientation, and you tap where the lit cells went. Grids
grow from 3x3 to 7x7, with level packs, stars, ranks, a daily reward wheel,
a practice mode and twelve languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian keeps games in /usr/games (tools/package.sh builds with CMAKE_INSTALL_BINDIR=games, where
# the program still finds ../share/torsigrid); a package of another layout is not filed as one.
if(CMAKE_INSTALL_BINDIR STREQUAL "games")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
else()
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
endif()
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://torsigrid.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0 (>= 2.6), libsdl2-image-2.0-0 (>= 2.6), libicu${ICU_MAJOR}, fonts-dejavu-core, fonts-noto-cjk")
# libcurl is opened only for --games net.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcurl4")

# What Debian asks of every package: its copyright and a change log.
set(PACKAGE_DOCS ${CMAKE_INSTALL_DATAROOTDIR}/doc/torsigrid)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright DESTINATION ${PACKAGE_DOCS})
find_program(GZIP gzip)
if(GZIP)
  set(CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${CHANGELOG}
    COMMAND ${GZIP} -9n < ${CMAKE_SOURCE_DIR}/dist/changelog > ${CHANGELOG}
    DEPENDS ${CMAKE_SOURCE_DIR}/dist/changelog)
  add_custom_target(torsigrid_changelog ALL DEPENDS ${CHANGELOG})
  install(FILES ${CHANGELOG} DESTINATION ${PACKAGE_DOCS})
endif()
include(CPack)
