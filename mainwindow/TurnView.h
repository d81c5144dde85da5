// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"

namespace pomavert {

// What the turn asks to be drawn: the board's drawing primitives and the
// whole-picture paints. Positions are pixels of the board picture. What
// the turn tells the window besides drawing is in TurnEvents.
class TurnView {
 public:
  virtual ~TurnView() = default;

  // The cell's tile, copied opaquely over whatever the cell showed.
  virtual void RepaintCell(int x, int y) = 0;
  // A cell of the ball sheet drawn see-through at (px, py).
  virtual void DrawBall(int px, int py, int row, int frame) = 0;
  // Frame 1..17 of the disappear strip last loaded.
  virtual void DrawDisappearFrame(int px, int py, int frame) = 0;
  // Frame 1..11 of the blast strip.
  virtual void DrawBlastFrame(int px, int py, int frame) = 0;
  // Makes \Image\ball<code>.bmp the disappear strip.
  virtual void LoadDisappearStrip(CellCode code) = 0;

  virtual void DrawBoard() = 0;
  virtual void DrawNextBalls() = 0;
  virtual void ClearScore() = 0;
};

}  // namespace pomavert
