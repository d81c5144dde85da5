// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/AutoPlay.h"

#include "game/GameSetUp.h"
#include "game/PathSearch.h"

namespace pomavert {
namespace {

// Holds up to all 81 cells of the board; Add does not check for room. At wraps past the end, so
// callers may count on from any start, but it divides by count and must not be called on an empty
// list.
struct CellList {
  std::array<Cell, 81> cells{};
  int count = 0;
  void Add(Cell c) { cells[count++] = c; }
  Cell At(int i) const { return cells[i % count]; }
};

bool IsMovable(CellCode c) { return (c >= 1 && c <= 8) || IsBomb(c); }

// Scales the draw to 0..count - 1. The last line catches a product that reaches count, as a draw
// of 1.0 would give. count must be at least 1, since 0 would yield -1.
int RandomIndex(RandomSource& random, int count) {
  const int i = static_cast<int>(random.Next() * count);
  return i < count ? i : count - 1;
}

}  // namespace

bool PickRandomMove(const BoardGrid& board, RuleWork& work, RandomSource& random, Cell& from, Cell& to) {
  CellList balls, empty;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (IsMovable(board(x, y))) balls.Add(MakeCell(x, y));
      if (board(x, y) == Empty) empty.Add(MakeCell(x, y));
    }
  }
  // Both lists must hold something before RandomIndex and At are used below.
  if (balls.count == 0 || empty.count == 0) return false;

  // A few blind tries find a move on almost every board; then try every pair.
  for (int attempt = 0; attempt < 16; ++attempt) {
    from = balls.At(RandomIndex(random, balls.count));
    to = empty.At(RandomIndex(random, empty.count));
    if (FindPath(board, work, from, to)) return true;
  }
  // The full search starts at a random pair and wraps round, so it tries each pair once without
  // favouring the low cells: with 3 balls and firstBall 2 the order is 2, 0, 1. When it fails,
  // from and to still hold the last pair tried.
  const int firstBall = RandomIndex(random, balls.count), firstTarget = RandomIndex(random, empty.count);
  for (int b = 0; b < balls.count; ++b) {
    for (int t = 0; t < empty.count; ++t) {
      from = balls.At(firstBall + b);
      to = empty.At(firstTarget + t);
      if (FindPath(board, work, from, to)) return true;
    }
  }
  return false;
}

bool PlayTurn(RulesState& state, RandomSource& random, Cell from, Cell to, const TurnObserver& observe) {
  MoveBall(state, from, to);
  if (observe) observe(state, TurnStep::Moved);
  FinishTurn(state, random, TurnPhase::Moving, observe);
  return !state.GameOver;
}

int PlayRandomGame(RulesState& state, RandomSource& random, Moment now, const TurnObserver& observe) {
  SetUpNewGame(state, random, now);
  FinishSetUp(state, random);
  PlayArrivalsWithoutMove(state, random, observe);
  int moves = 0;
  Cell from = 0, to = 0;
  // Once the arrivals are over a ball can move, or the game is over.
  while (!state.GameOver && PickRandomMove(state.Board, state, random, from, to)) {
    // PickRandomMove was given state as its work area too, so the path it found is already where
    // PlayTurn needs it. Another path search in between would overwrite it.
    ++moves;
    PlayTurn(state, random, from, to, observe);
    PlayArrivalsWithoutMove(state, random, observe);
  }
  return moves;
}

}  // namespace pomavert
