// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "assets/WindowLayout.h"
#include "game/GameState.h"
#include "platform/ui/ColorWord.h"
#include "platform/ui/SharpImage.h"

namespace pomavert {

class PictureSurface;

// The key colour of the built-in strips and of the preview: RGB(128, 128, 64).
constexpr ColorWord kBuiltInKey = RgbWord(128, 128, 64);
// A board cell and a cell of every sheet and strip.
using layout::kCellSize;

// The masked copy: every pixel of the w x h source area at (sourceX, sourceY)
// is copied to (destX, destY) + the same offset, unless it has exactly the
// key colour, in which case the destination keeps its pixel. Parts outside
// either image are left out.
void MaskedCopy(QImage& dest, int destX, int destY, int width, int height, const QImage& source,
                int sourceX, int sourceY, ColorWord key);

// A cell of a grid sheet: the source area starts at ((frame - 1) cellSize,
// (row - 1) cellSize). The destination is refreshed. The same copy goes from
// the doubled sheet into the destination's doubled image, every position
// and size doubled, with the same key.
void DrawSprite(PictureSurface& dest, int destX, int destY, int width, int height,
                const SharpImage& sheet, int row, int frame, int cellSize, ColorWord key);

// A frame of a one-row strip of 36-pixel frames, counted from 1.
void DrawStripFrame(PictureSurface& dest, int destX, int destY, int width, int height,
                    const SharpImage& strip, int frame, ColorWord key);

// Where the ball sheet keeps the picture of a cell code at rest: a colour
// ball in frame 1 of its colour's row, a fixed ball in frame 6 of the same
// row, a bomb in frame 1 of rows 10 and 11. Frames 2 to 4 of a row are the
// jump of its ball.
struct SpriteCell {
  int row = 0;
  int frame = 0;
};
constexpr SpriteCell SpriteCellOf(CellCode code) {
  if (IsFixed(code)) return {code - 10, 6};
  if (code >= 20) return {code - 10, 1};
  return {code, 1};
}

}  // namespace pomavert
