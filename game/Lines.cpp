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
void CollectHalfRay(const BoardGrid& board, RuleWork& work, int d, int x, int y, int dx, int dy,
                    CellCode reference) {
  for (x += dx, y += dy; OnBoard(x, y) && SameColor(board(x, y), reference); x += dx, y += dy)
    work.LineCells[d][work.LineLength[d]++] = MakeCell(x, y);
}

int LinesFound(const RuleWork& work) {
  int lines = 0;
  for (int d = 1; d <= 4; ++d) lines += work.LineLength[d] >= 5;
  return lines;
}

// Points of the lines together: one line its own points, more lines a bonus.
int LinePoints(const RuleWork& work) {
  int sum = 0;
  for (int d = 1; d <= 4; ++d)
    if (work.LineLength[d] >= 5) sum += kLineScores[work.LineLength[d]];
  switch (LinesFound(work)) {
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

bool FindLines(const BoardGrid& board, RuleWork& work, Cell c) {
  const int x = CellX(c), y = CellY(c);
  const CellCode reference = board(x, y);
  for (int d = 1; d <= 4; ++d) {
    work.LineLength[d] = 1;
    const Ray r = kDirection[d];
    CollectHalfRay(board, work, d, x, y, r.dx, r.dy, reference);
    CollectHalfRay(board, work, d, x, y, -r.dx, -r.dy, reference);
  }
  return LinesFound(work) > 0;
}

void AddLineScore(BoardAndScore& game, const RuleWork& work) {
  game.PrevScore = game.Score;
  const int raised = std::clamp(game.Score + LinePoints(work), static_cast<int>(game.Score),
                                kHighestScore);
  game.Score = static_cast<std::int16_t>(raised);
}

void RemoveLines(BoardAndScore& game, RuleWork& work) {
  game.Board[work.CurrentCell] = Empty;
  int removed = 1;
  for (int d = 1; d <= 4; ++d) {
    if (work.LineLength[d] >= 5) {
      for (int i = 1; i < work.LineLength[d]; ++i) game.Board[work.LineCells[d][i]] = Empty;
      removed += work.LineLength[d] - 1;
    }
    work.LineLength[d] = 0;
  }
  game.FreeCells = static_cast<std::int16_t>(game.FreeCells + removed);
}

void FindBlastCells(const BoardGrid& board, RuleWork& work) {
  const int x = CellX(work.CurrentCell), y = CellY(work.CurrentCell);
  const CellCode bomb = board(x, y);
  work.BlastCount = 0;
  if (!IsBomb(bomb)) return;
  for (const Ray r : BlastReach(bomb))
    if (OnBoard(x + r.dx, y + r.dy) && board(x + r.dx, y + r.dy) != Empty)
      work.BlastCells[++work.BlastCount] = MakeCell(x + r.dx, y + r.dy);
}

void RemoveBlastCells(BoardAndScore& game, RuleWork& work) {
  const int x = CellX(work.CurrentCell), y = CellY(work.CurrentCell);
  const CellCode bomb = game.Board(x, y);
  game.Board(x, y) = Empty;
  int cleared = 1;
  work.BlastCount = 0;
  if (IsBomb(bomb)) {
    for (const Ray r : BlastReach(bomb)) {
      if (OnBoard(x + r.dx, y + r.dy) && game.Board(x + r.dx, y + r.dy) != Empty) {
        game.Board(x + r.dx, y + r.dy) = Empty;
        ++cleared;
      }
    }
  }
  game.FreeCells = static_cast<std::int16_t>(game.FreeCells + cleared);
}

}  // namespace pomavert
