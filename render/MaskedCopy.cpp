// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MaskedCopy.h"

#include <algorithm>

#include "platform/ui/PictureSurface.h"

namespace pomavert {

namespace {

// Copies a rectangle of pixels between images, leaving out those of a key colour. MaskedCopy clips
// the rectangle, brings both images to a 32-bit format and hands them to a row loop that does no
// bounds checks of its own. The two drawing functions turn a cell counted from 1 into a source
// position and share one helper, which repeats the copy at twice the size when the surface keeps a
// doubled image and then requests a repaint.
bool IsPlain32Bit(const QImage& image) {
  return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

// The pixels are compared and copied on their colour only: alpha is ignored.
void CopyUnlessKey(QImage& dest, int destX, int destY, int width, int height, const QImage& source,
                   int sourceX, int sourceY, QRgb key) {
  for (int j = 0; j < height; ++j) {
    const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(sourceY + j)) + sourceX;
    // scanLine detaches an image whose data is shared, so other QImage copies of the destination
    // keep their pixels.
    QRgb* to = reinterpret_cast<QRgb*>(dest.scanLine(destY + j)) + destX;
    for (int i = 0; i < width; ++i) {
      const QRgb colour = from[i] & 0x00FFFFFFu;
      // The written pixel is opaque whatever alpha the source had: 0x00102030 arrives as
      // 0xFF102030.
      if (colour != key) to[i] = 0xFF000000u | colour;
    }
  }
}

}  // namespace

void MaskedCopy(QImage& dest, int destX, int destY, int width, int height, const QImage& source,
                int sourceX, int sourceY, ColorWord key) {
  if (dest.isNull() || source.isNull()) return;
  // Clip the area to both images, moving both corners alike.
  const int left = std::max({0, -destX, -sourceX});
  const int top = std::max({0, -destY, -sourceY});
  // The limits are offsets into the area: a width of 36 at destX 90 in a destination 100 wide
  // gives right = 10, so columns 0 to 9 remain.
  const int right = std::min({width, dest.width() - destX, source.width() - sourceX});
  const int bottom = std::min({height, dest.height() - destY, source.height() - sourceY});
  if (right <= left || bottom <= top) return;

  // This replaces the caller's image, which stays RGB32 afterwards.
  if (!IsPlain32Bit(dest)) dest = dest.convertToFormat(QImage::Format_RGB32);
  const QImage converted = IsPlain32Bit(source) ? QImage() : source.convertToFormat(QImage::Format_RGB32);
  const QImage& from = converted.isNull() ? source : converted;
  CopyUnlessKey(dest, destX + left, destY + top, right - left, bottom - top, from, sourceX + left,
                sourceY + top, RgbOf(key) & 0x00FFFFFFu);
}

namespace {

void MaskedCopyBothSizes(PictureSurface& dest, int destX, int destY, int width, int height,
                         const SharpImage& source, int sourceX, int sourceY, ColorWord key) {
  MaskedCopy(dest.Image(), destX, destY, width, height, source.x1, sourceX, sourceY, key);
  if (dest.KeepsDoubled())
    MaskedCopy(dest.Image2x(), 2 * destX, 2 * destY, 2 * width, 2 * height, source.Doubled(), 2 * sourceX,
               2 * sourceY, key);
  dest.update(destX, destY, width, height);
}

}  // namespace

void DrawSprite(PictureSurface& dest, int destX, int destY, int width, int height,
                const SharpImage& sheet, int row, int frame, int cellSize, ColorWord key) {
  // Row 2, frame 3 with cells of 20 starts at (40, 20).
  MaskedCopyBothSizes(dest, destX, destY, width, height, sheet, (frame - 1) * cellSize,
                      (row - 1) * cellSize, key);
}

void DrawStripFrame(PictureSurface& dest, int destX, int destY, int width, int height,
                    const SharpImage& strip, int frame, ColorWord key) {
  MaskedCopyBothSizes(dest, destX, destY, width, height, strip, kCellSize * frame - kCellSize, 0, key);
}

}  // namespace pomavert
