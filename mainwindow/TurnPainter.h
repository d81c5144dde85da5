// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"
#include "mainwindow/TurnView.h"
#include "render/BoardDrawing.h"

namespace pomavert {

// Paints what the turn shows on the main window's board, preview and score
// pictures, through the masked copy.
class TurnPainter : public TurnView {
 public:
  TurnPainter(const BoardAndScore& game, const MediaMirror& media, BoardPictures& pictures);

  void RepaintCell(int x, int y) override;
  void DrawBall(int px, int py, int row, int frame) override;
  void DrawDisappearFrame(int px, int py, int frame) override;
  void DrawBlastFrame(int px, int py, int frame) override;
  void LoadDisappearStrip(CellCode code) override;
  void DrawBoard() override;
  void DrawNextBalls() override;
  void ClearScore() override;

 private:
  const BoardAndScore& game_;
  const MediaMirror& media_;
  BoardPictures& pictures_;
};

}  // namespace pomavert
