// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/TurnPainter.h"

#include "mainwindow/Animations.h"
#include "platform/ui/PictureSurface.h"
#include "render/BallPictures.h"
#include "render/MaskedCopy.h"

namespace pomavert {

TurnPainter::TurnPainter(const BoardAndScore& game, const MediaMirror& media, BoardPictures& pictures)
    : game_(game), media_(media), pictures_(pictures) {}

void TurnPainter::RepaintCell(int x, int y) { PaintCellTile(pictures_, x, y); }

void TurnPainter::DrawBall(int px, int py, int row, int frame) {
  DrawSprite(*pictures_.picMain, px, py, kCellSize, kCellSize, pictures_.picBall, row, frame,
             kCellSize, media_.MaskColor);
}

void TurnPainter::DrawDisappearFrame(int px, int py, int frame) {
  DrawStripFrame(*pictures_.picMain, px, py, kCellSize, kCellSize, pictures_.picBallDisappear,
                 frame, media_.MaskColor);
}

void TurnPainter::DrawBlastFrame(int px, int py, int frame) {
  DrawSprite(*pictures_.picMain, px, py, kCellSize, kCellSize, pictures_.picBomb, 1, frame,
             kCellSize, media_.MaskColor);
}

// A strip file that cannot be read leaves the strip shown last (at first the
// built-in one), so a damaged installation still shows the line going.
void TurnPainter::LoadDisappearStrip(CellCode code) {
  pomavert::LoadDisappearStrip(code, pictures_.picBallDisappear);
}

void TurnPainter::DrawBoard() { pomavert::DrawBoard(game_, media_, pictures_); }

void TurnPainter::DrawNextBalls() { pomavert::DrawNextBalls(game_, pictures_); }

void TurnPainter::ClearScore() { pictures_.picScore->Clear(); }

}  // namespace pomavert
