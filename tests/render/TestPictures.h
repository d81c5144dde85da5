// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

namespace pomavert::test {

// A sheet of cells filled each with its own colour: cell (row, frame) has
// red = 10 * row, green = 10 * frame, blue = 200; its top-left pixel is the key.
inline QImage NumberedSheet(int rows, int frames, QRgb key) {
  QImage sheet(36 * frames, 36 * rows, QImage::Format_RGB32);
  for (int r = 1; r <= rows; ++r)
    for (int f = 1; f <= frames; ++f)
      for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 36; ++x) sheet.setPixel(36 * (f - 1) + x, 36 * (r - 1) + y, qRgb(10 * r, 10 * f, 200));
  sheet.setPixel(0, 0, key);
  return sheet;
}

// A ball: a 36 x 36 cell of the key colour with a coloured 16 x 16 square
// in the middle (pixels 10..25).
inline void PaintBall(QImage& sheet, int row, int frame, QRgb key, QRgb colour) {
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 36; ++x) {
      const bool inside = x >= 10 && x < 26 && y >= 10 && y < 26;
      sheet.setPixel(36 * (frame - 1) + x, 36 * (row - 1) + y, inside ? colour : key);
    }
}

}  // namespace pomavert::test
