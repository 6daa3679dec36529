# The program is built in layers, each a library of its own, and dependencies read one way:
#
#   base -> editor -> generators/common -> generator groups -> app
#                \-> geometry ------------------------------/
#
# A layer's sources see the headers of their own folders and of the layers they link to,
# and nothing else: every layer publishes its folders through a private include root in the
# build tree that holds links to just those folders. An include of a higher layer
# ("editor/..." from base/, "generators/..." from editor/, "app/..." from a dialog) then
# fails to build instead of quietly tying the layers into a knot.

# brelmont_publish(<target> <folder>...): <target>'s users (and its own sources) include
# the given source folders by their path from the repository root, e.g. "base/prompter.h".
function(brelmont_publish target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
