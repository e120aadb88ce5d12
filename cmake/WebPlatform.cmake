# The browser build's compiler and linker settings and the stand-ins for what the browser lacks.
# Included from CMakeLists.txt before the libraries are defined when building with emscripten.

# Coroutines at -O2 need tail calls; the game throws and catches at its edges.
add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions)

# fontconfig and ICU have no browser build: fonts come with the page and letter case from the
# browser. Empty targets keep the desktop's target wiring as it is.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
add_library(PkgConfig::ICU INTERFACE IMPORTED)

# The libraries are built static for the page, and their packages name their targets for that.
foreach(lib SDL2 SDL2_ttf SDL2_mixer SDL2_image)
  find_package(${lib} REQUIRED CONFIG)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
