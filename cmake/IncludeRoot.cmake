# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A library that shows only its own headers: its folder is linked into an
# include root of its own in the build tree, so "server/http/HttpServer.h"
# is found by whoever links score_http and by no one else, while the
# includes keep naming the file by its place in the source tree.
#   pomavert_include_root(TARGET SCOPE FOLDER...)  FOLDER relative to the source root
function(pomavert_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target}/${scope})
  foreach(folder IN LISTS ARGN)
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
