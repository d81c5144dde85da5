// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Animations.h"

#include "platform/Rounding.h"

namespace pomavert {
namespace {

int Left(Cell n) { return kCellSize * (CellX(n) - 1); }
int Top(Cell n) { return kCellSize * (CellY(n) - 1); }

void DrawSheetCell(TurnView& view, int px, int py, CellCode code, int frame) {
  view.DrawBall(px, py, SpriteCellOf(code).row, frame);
}

// Calls draw(cell) for every cell of the lines found, direction by
// direction, and then for CurrentCell, the ball that completed them.
template <typename Draw>
void ForEachLineCell(const GameState& state, Draw draw) {
  for (int d = 1; d <= 4; ++d) {
    if (state.LineLength[d] < 5) continue;
    for (int j = 1; j <= state.LineLength[d] - 1; ++j) draw(state.LineCells[d][j]);
  }
  draw(state.CurrentCell);
}

template <typename Draw>
void ForEachBlastCell(const GameState& state, Draw draw) {
  for (int j = 1; j <= state.BlastCount; ++j) draw(state.BlastCells[j]);
  draw(state.CurrentCell);
}

}  // namespace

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

void DrawBallAtRest(const GameState& state, TurnView& view, Cell n) {
  RepaintCell(view, n);
  DrawSheetCell(view, Left(n), Top(n), state.Board[n], 1);
}

void DrawJumpFrame(GameState& state, TurnView& view) {
  const Cell n = state.SelectedCell;
  const JumpStep step = JumpStepOf(state.JumpPhase);
  RepaintCell(view, n);
  DrawSheetCell(view, Left(n), Top(n), state.Board[n], step.frame);
  state.JumpPhase = step.next;
}

void DrawWalkFrame(const GameState& state, TurnView& view) {
  const int k = state.MoveStep / 5;
  const int f = state.MoveStep % 5;
  const CellCode code = state.Board[state.CurrentCell];
  if (f == 0) {
    const Cell here = state.Path[k];
    if (state.MoveStep > 5) {
      RepaintCell(view, state.Path[k - 1]);
      RepaintCell(view, here);
    }
    DrawSheetCell(view, Left(here), Top(here), code, 1);
    return;
  }
  const Cell from = state.Path[k];
  const Cell to = state.Path[k + 1];
  RepaintCell(view, from);
  RepaintCell(view, to);
  const auto along = [f](int a, int b) {
    return static_cast<int>(RoundHalfEven((a + f * (b - a) / 5.0 - 1) * kCellSize));
  };
  DrawSheetCell(view, along(CellX(from), CellX(to)), along(CellY(from), CellY(to)), code, 1);
}

void DrawDisappearFrame(const GameState& state, TurnView& view, int frame) {
  ForEachLineCell(state, [&](Cell n) {
    RepaintCell(view, n);
    view.DrawDisappearFrame(Left(n), Top(n), frame);
  });
}

void RepaintLineCells(const GameState& state, TurnView& view) {
  ForEachLineCell(state, [&](Cell n) { RepaintCell(view, n); });
}

void DrawBlastFrame(const GameState& state, TurnView& view, int frame) {
  ForEachBlastCell(state, [&](Cell n) {
    RepaintCell(view, n);
    view.DrawBlastFrame(Left(n), Top(n), frame);
  });
}

void RepaintBlastCells(const GameState& state, TurnView& view) {
  ForEachBlastCell(state, [&](Cell n) { RepaintCell(view, n); });
}

void DrawNewBall(const GameState& state, TurnView& view, int i) {
  const Cell n = state.NewCells[i];
  const SpriteCell sprite = SpriteCellOf(state.NextBalls[i]);
  view.DrawBall(Left(n), Top(n), sprite.row, sprite.frame);
}

}  // namespace pomavert
