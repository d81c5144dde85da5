// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Lines.h"

#include <algorithm>

#include "common/UploadProtocol.h"

namespace pomavert {
namespace {

struct Ray {
  int dx, dy;
};
// For each direction the first half-ray; the second runs the opposite way.
// 1 = column, 2 = row, 3 = diagonal through the upper left, 4 = through the upper right.
constexpr std::array<Ray, 5> kDirection = {{{0, 0}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}}};


// Appends to direction d the cells from (x, y) outward that match the reference code.
void CollectHalfRay(GameState& state, int d, int x, int y, int dx, int dy, CellCode reference) {
  for (x += dx, y += dy; OnBoard(x, y) && SameColor(state.Board(x, y), reference); x += dx, y += dy)
    state.LineCells[d][state.LineLength[d]++] = MakeCell(x, y);
}

int LinesFound(const GameState& state) {
  int lines = 0;
  for (int d = 1; d <= 4; ++d) lines += state.LineLength[d] >= 5;
  return lines;
}

// Points of the lines together: one line its own points, more lines a bonus.
int LinePoints(const GameState& state) {
  int sum = 0;
  for (int d = 1; d <= 4; ++d)
    if (state.LineLength[d] >= 5) sum += state.LineScore[state.LineLength[d]];
  switch (LinesFound(state)) {
    case 1: return sum;
    case 2: return 3 * sum - 15;
    case 3: return 6 * sum - 60;
    case 4: return 9 * sum;
    default: return 0;
  }
}

// The neighbours a bomb of the given code blasts, in the order they are examined.
std::array<Ray, 4> BlastReach(CellCode bomb) {
  if (bomb == PlusBomb) return {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  return {{{-1, -1}, {1, 1}, {1, -1}, {-1, 1}}};
}

}  // namespace

bool SameColor(CellCode a, CellCode b) {
  return a == b || (IsFixed(a) && a == b + 10) || (IsFixed(b) && b == a + 10);
}

bool FindLines(GameState& state, Cell c) {
  const int x = CellX(c), y = CellY(c);
  const CellCode reference = state.Board(x, y);
  for (int d = 1; d <= 4; ++d) {
    state.LineLength[d] = 1;
    const Ray r = kDirection[d];
    CollectHalfRay(state, d, x, y, r.dx, r.dy, reference);
    CollectHalfRay(state, d, x, y, -r.dx, -r.dy, reference);
  }
  return LinesFound(state) > 0;
}

void AddLineScore(GameState& state) {
  state.PrevScore = state.Score;
  const int raised = std::clamp(state.Score + LinePoints(state), static_cast<int>(state.Score),
                                kHighestScore);
  state.Score = static_cast<std::int16_t>(raised);
}

void RemoveLines(GameState& state) {
  state.Board[state.CurrentCell] = Empty;
  int removed = 1;
  for (int d = 1; d <= 4; ++d) {
    if (state.LineLength[d] >= 5) {
      for (int i = 1; i < state.LineLength[d]; ++i) state.Board[state.LineCells[d][i]] = Empty;
      removed += state.LineLength[d] - 1;
    }
    state.LineLength[d] = 0;
  }
  state.FreeCells = static_cast<std::int16_t>(state.FreeCells + removed);
}

void FindBlastCells(GameState& state) {
  const int x = CellX(state.CurrentCell), y = CellY(state.CurrentCell);
  const CellCode bomb = state.Board(x, y);
  state.BlastCount = 0;
  if (!IsBomb(bomb)) return;
  for (const Ray r : BlastReach(bomb))
    if (OnBoard(x + r.dx, y + r.dy) && state.Board(x + r.dx, y + r.dy) != Empty)
      state.BlastCells[++state.BlastCount] = MakeCell(x + r.dx, y + r.dy);
}

void RemoveBlastCells(GameState& state) {
  const int x = CellX(state.CurrentCell), y = CellY(state.CurrentCell);
  const CellCode bomb = state.Board(x, y);
  state.Board(x, y) = Empty;
  int cleared = 1;
  state.BlastCount = 0;
  if (IsBomb(bomb)) {
    for (const Ray r : BlastReach(bomb)) {
      if (OnBoard(x + r.dx, y + r.dy) && state.Board(x + r.dx, y + r.dy) != Empty) {
        state.Board(x + r.dx, y + r.dy) = Empty;
        ++cleared;
      }
    }
  }
  state.FreeCells = static_cast<std::int16_t>(state.FreeCells + cleared);
}

}  // namespace pomavert
