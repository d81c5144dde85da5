// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/GameState.h"

namespace pomavert {

// One character per cell code: '.' empty, '1'..'8' colour balls, 'A'..'H'
// their fixed forms, '+' and 'x' the two bombs, '#' the blocked cell.
char CodeSymbol(CellCode code);

// The board as nine lines of text, row 1 at the top, with column and row numbers.
std::string FormatBoard(const BoardGrid& board);

}  // namespace pomavert
