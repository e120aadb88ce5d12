# The browser build: the game as torsigrid.js, .wasm and .data, and the page around it, laid out
# in ${CMAKE_BINARY_DIR}/site. Included at the end of CMakeLists.txt when building with emscripten.

set(WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(WEB_FONTS_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")
set(WEB_PYTHON "/usr/bin/python3" CACHE FILEPATH "A Python with fontTools (Debian's python3-fonttools)")

# The run-time-opened libraries of the desktop are linked directly in the page.
# freetype reads gzipped fonts through zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(torsigrid_platform ${torsigrid_platform_SCOPE} SDL2_mixer::SDL2_mixer SDL2_image::SDL2_image
                      ZLIB::ZLIB)

# The desktop program has no use in the page; the sound generator runs under node at build time
# and writes real files.
set_target_properties(torsigrid PROPERTIES EXCLUDE_FROM_ALL ON)
if(TARGET torsigrid_soundgen)
  target_link_options(torsigrid_soundgen PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
endif()

# The page carries its fonts cut down to the characters the game can show.
file(GLOB_RECURSE WEB_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json)
set(WEB_FONT_FILES)
foreach(face DejaVuSans DejaVuSans-Bold)
  set(cut ${CMAKE_BINARY_DIR}/fonts/${face}.ttf)
  add_custom_command(OUTPUT ${cut}
    COMMAND ${WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/font_subset.py ${WEB_FONTS_DIR}/${face}.ttf
            ${CMAKE_SOURCE_DIR}/assets ${cut}
    DEPENDS ${WEB_FONTS_DIR}/${face}.ttf ${WEB_TEXTS} ${CMAKE_SOURCE_DIR}/tools/web/font_subset.py
    COMMENT "Cutting ${face} down to the game's characters")
  list(APPEND WEB_FONT_FILES ${cut})
endforeach()

# The music loop is the largest file of a first visit; at half the desktop's sample rate it is
# half the download, and a phone's speaker loses nothing of it.
find_program(WEB_SOX sox REQUIRED)
set(WEB_MUSIC ${CMAKE_BINARY_DIR}/web-sounds/music_loop.wav)
add_custom_command(OUTPUT ${WEB_MUSIC}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web-sounds
  COMMAND ${WEB_SOX} ${STAGED_ASSETS}/Sounds/music_loop.wav -r 22050 ${WEB_MUSIC}
  DEPENDS ${SOUNDS_STAMP}
  COMMENT "Resampling the music for the page")
add_custom_target(torsigrid_web_files DEPENDS ${WEB_FONT_FILES} ${WEB_MUSIC})
if(TARGET torsigrid_sounds)
  add_dependencies(torsigrid_web_files torsigrid_sounds)
endif()

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
add_executable(torsigrid_web ${WEB_SOURCES})
torsigrid_warnings(torsigrid_web)
target_link_libraries(torsigrid_web PRIVATE torsigrid_app)
set_target_properties(torsigrid_web PROPERTIES OUTPUT_NAME torsigrid SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE})
add_dependencies(torsigrid_web torsigrid_assets torsigrid_web_files)
set_property(TARGET torsigrid_web APPEND PROPERTY LINK_DEPENDS ${WEB_FONT_FILES} ${WEB_MUSIC})
if(TARGET torsigrid_sounds)
  add_dependencies(torsigrid_web torsigrid_sounds)
endif()
target_link_options(torsigrid_web PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sTOTAL_STACK=1048576
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  # SDL's audio needs these; a list in a file, since a $ does not survive the link command's quoting.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/link/library-funcs.json
  "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','IDBFS','ENV','addRunDependency','removeRunDependency','FS_createPath','FS_createDataFile','FS_createPreloadedFile']"
  # Each as one option: CMake drops repeated words from a target's link options.
  "SHELL:--preload-file ${STAGED_ASSETS}@/assets"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
  "SHELL:--exclude-file */Sounds/music_loop.wav"
  "SHELL:--preload-file ${WEB_MUSIC}@/assets/Sounds/music_loop.wav"
  "SHELL:--exclude-file *.stamp" "SHELL:--exclude-file *Palette.md" "SHELL:--exclude-file *README.md")

# The page's own files, copied beside the game; tools/web/site.py adds the service worker's
# file list, the icons and the compressed copies once everything is built.
add_custom_target(torsigrid_site ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web/page ${WEB_SITE}
  COMMENT "Copying the page")
add_dependencies(torsigrid_site torsigrid_web)
