# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies each shipped file into the installation folder unless it is already
# there: set.ini and toplist.txt belong to the player once the game has run,
# and a rebuild must never throw away their settings or high scores.
# Arguments: -DFROM=<shipped folder> -DTO=<installation folder>
foreach(file data/set.ini data/toplist.txt pomavert.ini)
  if(NOT EXISTS "${TO}/${file}")
    get_filename_component(folder "${TO}/${file}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${FROM}/${file}" "${TO}/${file}")
  endif()
endforeach()
