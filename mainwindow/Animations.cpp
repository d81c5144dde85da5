// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Animations.h"

#include "platform/Rounding.h"

namespace pomavert {
namespace {

// Each tick of a turn is drawn on a TurnView from the board and the cell lists in RuleWork. Most
// functions repaint a cell first and then draw the ball or effect over it, so the frame before
// does not show through. The lists and CurrentCell must stay as the rules left them until the
// animation ends. Only DrawJumpFrame changes state, by moving JumpPhase on.
int Left(Cell n) { return kCellSize * (CellX(n) - 1); }
int Top(Cell n) { return kCellSize * (CellY(n) - 1); }

void DrawSheetCell(TurnView& view, int px, int py, CellCode code, int frame) {
  view.DrawBall(px, py, SpriteCellOf(code).row, frame);
}

// Calls draw(cell) for every cell of the lines found, direction by
// direction, and then for CurrentCell, the ball that completed them.
template <typename Draw>
void ForEachLineCell(const RuleWork& work, Draw draw) {
  for (int d = 1; d <= 4; ++d) {
    if (work.LineLength[d] < 5) continue;
    // The list leaves out CurrentCell: a line of five has four entries here. The ball is drawn
    // once at the end, even when it completes several lines.
    for (int j = 1; j <= work.LineLength[d] - 1; ++j) draw(work.LineCells[d][j]);
  }
  draw(work.CurrentCell);
}

template <typename Draw>
void ForEachBlastCell(const RuleWork& work, Draw draw) {
  for (int j = 1; j <= work.BlastCount; ++j) draw(work.BlastCells[j]);
  draw(work.CurrentCell);
}

}  // namespace

// The phases run 12, 13, 14, 24, 23, 22, 1 and round again, showing frames 2, 3, 4, 4, 3, 2, 1.
// Any other value shows frame 1 and joins the cycle at 12.
JumpStep JumpStepOf(std::uint8_t phase) {
  switch (phase) {
    case 12: return {2, 13};
    case 13: return {3, 14};
    case 14: return {4, 24};
    case 24: return {4, 23};
    case 23: return {3, 22};
    case 22: return {2, 1};
    default: return {1, 12};
  }
}

void RepaintCell(TurnView& view, Cell n) { view.RepaintCell(CellX(n), CellY(n)); }

void DrawBallAtRest(const BoardGrid& board, TurnView& view, Cell n) {
  RepaintCell(view, n);
  DrawSheetCell(view, Left(n), Top(n), board[n], 1);
}

void DrawJumpFrame(const BoardGrid& board, TurnCounters& counters, TurnView& view) {
  const Cell n = counters.SelectedCell;
  const JumpStep step = JumpStepOf(counters.JumpPhase);
  RepaintCell(view, n);
  DrawSheetCell(view, Left(n), Top(n), board[n], step.frame);
  counters.JumpPhase = step.next;
}

void DrawWalkFrame(const BoardGrid& board, const RuleWork& work, const TurnCounters& counters, TurnView& view) {
  // MoveStep 12 gives k = 2 and f = 2: two fifths of the way from Path[2] to Path[3]. A walk must
  // therefore end on a multiple of 5, or Path[k + 1] would lie past its end.
  const int k = counters.MoveStep / 5;
  const int f = counters.MoveStep % 5;
  // The code is read at the target, where MoveBall has already put it, not at the cell the ball
  // seems to be on.
  const CellCode code = board[work.CurrentCell];
  if (f == 0) {
    const Cell here = work.Path[k];
    if (counters.MoveStep > 5) {
      RepaintCell(view, work.Path[k - 1]);
      RepaintCell(view, here);
    }
    DrawSheetCell(view, Left(here), Top(here), code, 1);
    return;
  }
  const Cell from = work.Path[k];
  const Cell to = work.Path[k + 1];
  RepaintCell(view, from);
  RepaintCell(view, to);
  const auto along = [f](int a, int b) {
    // From column 3 to 4 with f = 2 this is 2.4 cells from the left edge. Dividing by 5.0 keeps
    // the fraction.
    return static_cast<int>(RoundHalfEven((a + f * (b - a) / 5.0 - 1) * kCellSize));
  };
  DrawSheetCell(view, along(CellX(from), CellX(to)), along(CellY(from), CellY(to)), code, 1);
}

void DrawDisappearFrame(const RuleWork& work, TurnView& view, int frame) {
  ForEachLineCell(work, [&](Cell n) {
    RepaintCell(view, n);
    view.DrawDisappearFrame(Left(n), Top(n), frame);
  });
}

void RepaintLineCells(const RuleWork& work, TurnView& view) {
  ForEachLineCell(work, [&](Cell n) { RepaintCell(view, n); });
}

void DrawBlastFrame(const RuleWork& work, TurnView& view, int frame) {
  ForEachBlastCell(work, [&](Cell n) {
    RepaintCell(view, n);
    view.DrawBlastFrame(Left(n), Top(n), frame);
  });
}

void RepaintBlastCells(const RuleWork& work, TurnView& view) {
  ForEachBlastCell(work, [&](Cell n) { RepaintCell(view, n); });
}

// The ball and its cell share the index i, so NextBalls must still hold the balls being placed.
// Nothing is repainted first, as the cell is empty.
void DrawNewBall(const BoardAndScore& game, const RuleWork& work, TurnView& view, int i) {
  const Cell n = work.NewCells[i];
  const SpriteCell sprite = SpriteCellOf(game.NextBalls[i]);
  view.DrawBall(Left(n), Top(n), sprite.row, sprite.frame);
}

}  // namespace pomavert
