// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstdint>

#include "game/GameState.h"
#include "platform/ui/ColorWord.h"
#include "platform/ui/SharpImage.h"

namespace pomavert {

class PictureSurface;

// The pictures of the main window that show the game, and the hidden
// pictures they are drawn from, each with its doubled painting.
struct BoardPictures {
  PictureSurface* picMain = nullptr;   // the board, 324 x 324
  PictureSurface* picNext = nullptr;   // the preview, 108 x 36
  PictureSurface* picScore = nullptr;  // the score display, 108 x 33
  SharpImage picBall;           // ball sheet, 216 x 396
  SharpImage picBallDisappear;  // disappear strip, 17 frames
  SharpImage picBomb;           // blast strip, 11 frames
  SharpImage picBack;           // the two cell tiles, 72 x 36
  SharpImage picNoMove;         // the blocked cell, 36 x 36
  SharpImage picScoreDigits;    // digit strip, 210 x 26 (picScore(1))
};

// The score display's colour and the preview's background colour.
constexpr ColorWord kScoreBackColor = RgbWord(0, 88, 131);
constexpr ColorWord kNextBackColor = RgbWord(0, 0, 128);

// Fills the hidden pictures from the built-in ones and gives the three
// surfaces (those that are set) their background colours and pictures.
// The ball sheet is not touched: LoadBallSheet reads it from the installation.
void LoadBuiltInBoardPictures(BoardPictures& pictures);

// Tile (x + y) mod 2 of picBack under cell (x, y), x and y from 1.
int CellTile(int x, int y);
void PaintCellTile(const BoardPictures& pictures, int x, int y);

void DrawBoardBackground(const BoardAndScore& game, const BoardPictures& pictures);
void DrawBoard(const BoardAndScore& game, const MediaMirror& media, const BoardPictures& pictures);
void DrawNextBalls(const BoardAndScore& game, const BoardPictures& pictures);
// Right-aligned digits in four 21-pixel slots from x = 22 (a fifth at x = 1);
// never clears the display.
void DrawScore(const BoardPictures& pictures, std::int16_t n);

// The left edge of digit k (1..length) of an n-digit score.
constexpr int ScoreDigitX(int length, int k) { return 22 + 21 * (4 - length + k - 1); }

}  // namespace pomavert
