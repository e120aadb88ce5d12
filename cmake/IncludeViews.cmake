# Each library is compiled against a view of the source tree that holds only the folders it may
# include (links in BUILD/include-views/TARGET), instead of the whole source root, so an include
# across a layer the architecture forbids fails to build. app/ and the tests see the whole tree.
# torsigrid_include_view(target scope folder...): folders are relative to the source root.
function(torsigrid_include_view target scope)
  set(view ${CMAKE_BINARY_DIR}/include-views/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${view})
endfunction()
