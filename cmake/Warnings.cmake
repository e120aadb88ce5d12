# Warnings, set on each of the project's own targets (torsigrid_warnings(target...)) rather than
# for the whole tree, so that a folder added with its own rules keeps them. They are errors by
# default where the desktop compilers are known to build clean; elsewhere (the browser build, other
# compilers) they are errors only when asked for.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT EMSCRIPTEN)
  set(TORSIGRID_WERROR_DEFAULT ON)
else()
  set(TORSIGRID_WERROR_DEFAULT OFF)
endif()
option(TORSIGRID_WERROR "Treat compiler warnings as errors" ${TORSIGRID_WERROR_DEFAULT})

function(torsigrid_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wpedantic)
    # g++ 12 at -O3 reports overlapping copies inside std::string's operator+ that cannot happen
    # (a known false positive, fixed in 13); a Release build would print pages of them.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(TORSIGRID_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endforeach()
endfunction()
