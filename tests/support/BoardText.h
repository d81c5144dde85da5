// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "game/GameState.h"
#include "game/SavedGame.h"

namespace pomavert::test {

// A board drawn as nine rows of nine symbols (spaces ignored), row 1 first:
// '.' empty, '1'..'8' colour balls, 'A'..'H' fixed balls of colours 1..8,
// '+' PlusBomb, 'x' DiagonalBomb, '#' the blocked cell.
using Rows = std::array<std::string_view, 9>;
BoardGrid ParseBoard(const Rows& rows);

// A game state holding that board, with FreeCells counted.
GameState StateWithBoard(const Rows& rows);

// A saved game holding that board and score, as the window restores it.
SavedGame SavedGameWithBoard(const Rows& rows, std::int16_t score = 0);

int CountEmpty(const BoardGrid& board);
int CountCode(const BoardGrid& board, CellCode code);

}  // namespace pomavert::test
