# SPDX-FileCopyrightText: The Pomavert developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Most of the time of a compile unit that draws is spent parsing the Qt and
# standard headers. They are parsed once, into one precompiled header that
# every drawing target shares (GCC; other compilers parse them as before).
option(POMAVERT_PRECOMPILED_HEADERS "Share one precompiled header of the Qt and standard headers" ON)

if(POMAVERT_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  add_library(pomavert_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cpp)
  target_link_libraries(pomavert_pch PRIVATE Qt6::Gui)
  target_precompile_headers(pomavert_pch PRIVATE
    <algorithm> <array> <cstdint> <functional> <optional> <string> <string_view> <vector>
    <QByteArray> <QColor> <QFile> <QImage> <QMouseEvent> <QPainter> <QPainterPath> <QString>
    <QTimer>)
endif()

# pomavert_precompile_headers(TARGET): TARGET's files start from the shared
# precompiled header. TARGET links Qt6::Gui or a module built on it.
function(pomavert_precompile_headers target)
  if(TARGET pomavert_pch)
    target_precompile_headers(${target} REUSE_FROM pomavert_pch)
  endif()
endfunction()
