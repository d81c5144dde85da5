// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/BoardDrawing.h"

#include <string>

#include "platform/ui/PictureSurface.h"
#include "render/BuiltInPictures.h"
#include "render/MaskedCopy.h"

namespace pomavert {

// Paints the playing board, the preview of the next balls and the score onto the surfaces held in
// BoardPictures. The built-in pictures have to be loaded here first and picBall filled separately,
// because the drawing functions copy from them without checking. The board is built up in layers:
// a cell's tile, then the blocked-cell picture or the ball. Board cells count from 1 while pixels
// count from 0, hence the x - 1 and y - 1. Surfaces that are null are passed over while loading,
// but a drawing function needs its own surface set.
void LoadBuiltInBoardPictures(BoardPictures& pictures) {
  pictures.picBallDisappear = BuiltInSharpPicture("disappear.png", {612, 36});
  pictures.picBomb = BuiltInSharpPicture("blast.png", {396, 36});
  pictures.picBack = BuiltInSharpPicture("back.png", {72, 36});
  pictures.picNoMove = BuiltInSharpPicture("nomove.png", {36, 36});
  pictures.picScoreDigits = BuiltInSharpPicture("digits.png", {210, 26});
  if (pictures.picNext) {
    pictures.picNext->SetBackColor(kNextBackColor);
    pictures.picNext->SetBackgroundPicture(BuiltInSharpPicture("next.png", {108, 36}));
  }
  if (pictures.picScore) {
    pictures.picScore->SetBackColor(kScoreBackColor);
    pictures.picScore->SetBackgroundPicture(SharpImage());
  }
  if (pictures.picMain) {
    pictures.picMain->SetBackColor(kSystemWindow);
    pictures.picMain->SetBackgroundPicture(SharpImage());
  }
}

// 9 is odd, so the sum has the same parity as x + y and the tiles form a checkerboard: cell (1, 1)
// gives 10 % 2 = 0, cell (1, 2) gives 11 % 2 = 1.
int CellTile(int x, int y) { return (9 * x + y) % 2; }

void PaintCellTile(const BoardPictures& pictures, int x, int y) {
  pictures.picMain->CopyFrom(pictures.picBack, kCellSize * CellTile(x, y), 0, kCellSize, kCellSize,
                             kCellSize * (x - 1), kCellSize * (y - 1));
}

void DrawBoardBackground(const BoardAndScore& game, const BoardPictures& pictures) {
  pictures.picMain->Clear();
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      PaintCellTile(pictures, x, y);
      // On any other level a NoMoveCell shows its bare tile, since DrawBoard skips that code as
      // well.
      if (game.Board(x, y) == NoMoveCell && game.Level == 5) {
        pictures.picMain->CopyFrom(pictures.picNoMove, 0, 0, kCellSize, kCellSize,
                                   kCellSize * (x - 1), kCellSize * (y - 1));
      }
    }
  }
}

void DrawBoard(const BoardAndScore& game, const MediaMirror& media, const BoardPictures& pictures) {
  DrawBoardBackground(game, pictures);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const CellCode code = game.Board(x, y);
      if (code == Empty || code == NoMoveCell) continue;
      const SpriteCell cell = SpriteCellOf(code);
      DrawSprite(*pictures.picMain, kCellSize * (x - 1), kCellSize * (y - 1), kCellSize, kCellSize,
                 pictures.picBall, cell.row, cell.frame, kCellSize, media.MaskColor);
    }
  }
}

void DrawNextBalls(const BoardAndScore& game, const BoardPictures& pictures) {
  pictures.picNext->Clear();
  for (int i = 1; i <= 3; ++i) {
    // NextBalls is read from index 1. An empty entry leaves its slot bare and does not shift the
    // others.
    const CellCode code = game.NextBalls[i];
    if (code == Empty) continue;
    const SpriteCell cell = SpriteCellOf(code);
    DrawSprite(*pictures.picNext, kCellSize * (i - 1), 0, kCellSize, kCellSize, pictures.picBall,
               cell.row, cell.frame, kCellSize, kBuiltInKey);
  }
}

void DrawScore(const BoardPictures& pictures, std::int16_t n) {
  // For 57 the length is 2, so the digits land at x = 64 and x = 85. After a longer score the
  // caller has to clear the display, or old digits stay in the left slots.
  const std::string digits = std::to_string(n);
  const int length = static_cast<int>(digits.size());
  for (int k = 1; k <= length; ++k) {
    const int d = digits[k - 1] - '0';
    if (d < 0 || d > 9) continue;  // a minus sign has no digit picture
    pictures.picScore->CopyFrom(pictures.picScoreDigits, 21 * d, 0, 21, 26,
                                ScoreDigitX(length, k), 5);
  }
}

}  // namespace pomavert
