// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/TextBoard.h"

namespace pomavert {

// Turns a board into plain text, one symbol per cell, with FormatBoard asking CodeSymbol for each.
// A code that fits no test becomes '?'.
char CodeSymbol(CellCode code) {
  if (code == Empty) return '.';
  if (code <= 8) return static_cast<char>('0' + code);
  // Fixed codes count from 11, so 13 gives 'C'.
  if (IsFixed(code) && code <= 18) return static_cast<char>('A' + code - 11);
  if (code == PlusBomb) return '+';
  if (code == DiagonalBomb) return 'x';
  if (code == NoMoveCell) return '#';
  return '?';
}

std::string FormatBoard(const BoardGrid& board) {
  // Three leading spaces put each column number over its symbols.
  std::string text = "   1 2 3 4 5 6 7 8 9\n";
  for (int y = 1; y <= 9; ++y) {
    text += ' ';
    text += static_cast<char>('0' + y);
    for (int x = 1; x <= 9; ++x) {
      text += ' ';
      text += CodeSymbol(board(x, y));
    }
    text += '\n';
  }
  return text;
}

}  // namespace pomavert
