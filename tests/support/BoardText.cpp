// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardText.h"

#include <stdexcept>
#include <string>

#include "game/TextBoard.h"

namespace pomavert::test {
namespace {

// Turns boards drawn as text into the grids, game states and saved games that tests start from,
// and counts cells by code. Both builders go through ParseBoard, which finds each symbol's code by
// trying the known codes from 0 to NoMoveCell until CodeSymbol matches, so drawings follow the
// game's own symbols. An unknown symbol or a row of the wrong length throws std::invalid_argument.
CellCode CodeOf(char symbol) {
  for (int code = 0; code <= NoMoveCell; ++code)
    if (IsKnownCode(static_cast<CellCode>(code)) && CodeSymbol(static_cast<CellCode>(code)) == symbol)
      return static_cast<CellCode>(code);
  throw std::invalid_argument(std::string("unknown board symbol ") + symbol);
}

}  // namespace

BoardGrid ParseBoard(const Rows& rows) {
  BoardGrid board;
  for (int y = 1; y <= 9; ++y) {
    int x = 1;
    for (char symbol : rows[y - 1]) {
      if (symbol == ' ') continue;
      if (x > 9) throw std::invalid_argument("row " + std::to_string(y) + " is too long");
      board(x++, y) = CodeOf(symbol);
    }
    // x moves on only past symbols that are not spaces, so nine cells leave it at 10; eight leave
    // it at 9 and throw.
    if (x != 10) throw std::invalid_argument("row " + std::to_string(y) + " is too short");
  }
  return board;
}

GameState StateWithBoard(const Rows& rows) {
  GameState state;
  state.Board = ParseBoard(rows);
  state.FreeCells = static_cast<std::int16_t>(CountEmpty(state.Board));
  return state;
}

SavedGame SavedGameWithBoard(const Rows& rows, std::int16_t score) {
  const BoardGrid board = ParseBoard(rows);
  SavedGame game;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) game.board[SavedBoardByte(x, y)] = board(x, y);
  game.score = score;
  return game;
}

int CountEmpty(const BoardGrid& board) { return CountCode(board, Empty); }

int CountCode(const BoardGrid& board, CellCode code) {
  int n = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) n += board(x, y) == code;
  return n;
}

}  // namespace pomavert::test
