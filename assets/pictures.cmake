# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The names of the pictures built into the program (resource prefix
# :/pictures/). The generator writes exactly these; README.md describes them.
set(POMAVERT_PICTURES
  blast.png disappear.png back.png nomove.png digits.png next.png
  main.png options.png tick.png face.png pupil.png
  icon.png cursor_link.png title.png
  dialog_top.png dialog_name.png dialog_upload.png msg.png toplist.png
)

# Three skins for every row of the button table, named as SkinBaseName
# names them: window, control and, in a control array, the index.
set(button_table ${CMAKE_CURRENT_LIST_DIR}/ButtonTable.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${button_table})
set(button_row "\\{\"(frm[A-Za-z]+)\", \"(cmd[A-Za-z]+)\", (kNotInArray|[0-9]+),")
file(STRINGS ${button_table} button_rows REGEX "^ *${button_row}")
if(NOT button_rows)
  message(FATAL_ERROR "No button rows found in ${button_table}")
endif()
foreach(row IN LISTS button_rows)
  string(REGEX MATCH "${button_row}" _ "${row}")
  set(button ${CMAKE_MATCH_1}_${CMAKE_MATCH_2})
  if(NOT CMAKE_MATCH_3 STREQUAL "kNotInArray")
    string(APPEND button ${CMAKE_MATCH_3})
  endif()
  foreach(state up over down)
    list(APPEND POMAVERT_PICTURES buttons/${button}_${state}.png)
  endforeach()
endforeach()

# Every picture also comes at twice the size, "@2x" before its extension.
list(TRANSFORM POMAVERT_PICTURES REPLACE "\\.png$" "@2x.png" OUTPUT_VARIABLE doubled_pictures)
list(APPEND POMAVERT_PICTURES ${doubled_pictures})

# The files the generator leaves in the installation folder.
set(POMAVERT_INSTALL_ASSETS Image/mainball1.bmp Image/mainball1@2x.bmp
  Sounds/1.wav Sounds/2.wav Sounds/4.wav Sounds/5.wav Sounds/0.mid Sounds/1.mid)
foreach(code 1 2 3 4 5 6 7 8 11 12 13 14 15 16 17 18 20 21)
  list(APPEND POMAVERT_INSTALL_ASSETS Image/ball${code}.bmp Image/ball${code}@2x.bmp)
endforeach()
# The help page, in English and in each language the game speaks besides
# English, written from the translations.
set(POMAVERT_HELP_PAGES help.html)
foreach(language IN LISTS POMAVERT_LANGUAGES)
  list(APPEND POMAVERT_HELP_PAGES help_${language}.html)
endforeach()

# The desktop icons the generator paints into the pictures folder, laid out
# as the hicolor icon theme.
set(POMAVERT_ICONS icons/hicolor/scalable/apps/pomavert.svg)
foreach(size 16 32 48 64 128 256)
  list(APPEND POMAVERT_ICONS icons/hicolor/${size}x${size}/apps/pomavert.png)
endforeach()
