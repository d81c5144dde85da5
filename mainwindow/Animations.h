// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"
#include "mainwindow/TurnView.h"
#include "render/MaskedCopy.h"

namespace pomavert {

// What each tick of a turn draws on the board. Every function repaints only
// the cells it changes.

// The jump of the selected ball: the frame a phase shows and the phase after it.
struct JumpStep {
  int frame;
  std::uint8_t next;
};
JumpStep JumpStepOf(std::uint8_t phase);
constexpr std::uint8_t kFirstJumpPhase = 12;

void RepaintCell(TurnView& view, Cell n);
void DrawBallAtRest(const BoardGrid& board, TurnView& view, Cell n);
// Draws the selected ball's frame for JumpPhase and advances the phase.
void DrawJumpFrame(const BoardGrid& board, TurnCounters& counters, TurnView& view);
// The walking ball for MoveStep: on Path(k) at 5k, 2/5..4/5 of the way on.
void DrawWalkFrame(const BoardGrid& board, const RuleWork& work, const TurnCounters& counters, TurnView& view);
// Frame 1..17 of the disappear strip on every line cell and CurrentCell.
void DrawDisappearFrame(const RuleWork& work, TurnView& view, int frame);
void RepaintLineCells(const RuleWork& work, TurnView& view);
// Frame 1..11 of the blast on every blast cell and the bomb.
void DrawBlastFrame(const RuleWork& work, TurnView& view, int frame);
void RepaintBlastCells(const RuleWork& work, TurnView& view);
// New ball i (1..3) put down on its empty cell.
void DrawNewBall(const BoardAndScore& game, const RuleWork& work, TurnView& view, int i);

}  // namespace pomavert
