// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PathSearch.h"

namespace pomavert {
namespace {

// A label per cell number: 0 = not reached, else the distance from the start plus 1.
using Labels = std::array<std::uint8_t, 100>;

struct Step {
  int dx, dy;
};
// The wave spreads up, right, down, left; the trace back looks down, left, up, right.
// The two orders together decide which of several shortest walks the ball takes.
constexpr std::array<Step, 4> kWaveOrder = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
constexpr std::array<Step, 4> kTraceOrder = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

bool IsValidCell(Cell n) { return OnBoard(CellX(n), CellY(n)); }

// Labels the empty cells reachable from start, breadth first, until the target
// gets its label. Returns the target's label, or 0 when it cannot be reached.
int Wave(const BoardGrid& board, Cell start, Cell target, Labels& label) {
  std::array<Cell, 81> queue{};
  int read = 0, written = 0;
  label[start] = 1;
  queue[written++] = start;
  while (read != written) {
    const Cell c = queue[read++];
    for (const Step s : kWaveOrder) {
      const int x = CellX(c) + s.dx, y = CellY(c) + s.dy;
      if (!OnBoard(x, y)) continue;
      const Cell n = MakeCell(x, y);
      if (label[n] == 0 && board[n] == Empty) {
        label[n] = static_cast<std::uint8_t>(label[c] + 1);
        queue[written++] = n;
      }
      if (n == target) return label[n];
    }
  }
  return 0;
}

// The neighbour of c, in trace order, that carries the given label.
Cell NeighbourLabelled(const Labels& label, Cell c, int wanted) {
  for (const Step s : kTraceOrder) {
    const int x = CellX(c) + s.dx, y = CellY(c) + s.dy;
    if (OnBoard(x, y) && label[MakeCell(x, y)] == wanted) return MakeCell(x, y);
  }
  return 0;  // cannot happen: every labelled cell has a neighbour labelled one less
}

}  // namespace

bool FindPath(const BoardGrid& board, RuleWork& work, Cell start, Cell target) {
  if (!IsValidCell(start) || !IsValidCell(target) || start == target) return false;
  if (board[target] != Empty) return false;

  Labels label{};
  const int length = Wave(board, start, target, label);
  if (length == 0) return false;

  work.Path.fill(0);
  work.Path[length] = target;
  for (int k = length - 1; k >= 1; --k) work.Path[k] = NeighbourLabelled(label, work.Path[k + 1], k);
  work.PathLength = length;
  return true;
}

bool HasLegalMove(const BoardGrid& board) {
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const CellCode c = board(x, y);
      if (!((c >= 1 && c <= 8) || IsBomb(c))) continue;
      for (const Step s : kWaveOrder)
        if (OnBoard(x + s.dx, y + s.dy) && board(x + s.dx, y + s.dy) == Empty) return true;
    }
  }
  return false;
}

}  // namespace pomavert
