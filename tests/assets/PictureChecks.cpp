// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/assets/PictureChecks.h"

#include <algorithm>
#include <cstdlib>

#include "assets/Pictures.h"

namespace pomavert::test {

// Finds pictures for the asset tests and measures their pixels. The loaders convert to a fixed
// 32-bit format, and the measuring functions then compare colours with the alpha byte masked off
// or ignored, so pictures with and without alpha can be compared.
QString InstallPath(const QString& relative) {
  return QStringLiteral(POMAVERT_INSTALL_DIR) + QLatin1Char('/') + relative;
}

QImage InstalledImage(const QString& relative) {
  return QImage(InstallPath(relative)).convertToFormat(QImage::Format_RGB32);
}

// The pack is asked first; the compiled-in resources are loaded only when it has no such picture.
QImage BuiltInPicture(const QString& name) {
  QImage picture = PackedPicture(name);
  if (picture.isNull()) {
    LoadBuiltInPictures();
    picture = QImage(QStringLiteral(":/pictures/") + name);
  }
  return picture.convertToFormat(QImage::Format_ARGB32);
}

int ChannelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// The weights add up to 1000, so the result stays within 0 to 255; pure green gives 149.
int Luma(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

int CountNotKey(const QImage& image, const QRect& area, QRgb key) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != (key & 0xFFFFFF)) ++count;
  return count;
}

QRgb AverageNotKey(const QImage& image, const QRect& area, QRgb key) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      if ((p & 0xFFFFFF) == (key & 0xFFFFFF)) continue;
      r += qRed(p);
      g += qGreen(p);
      b += qBlue(p);
      ++n;
    }
  // An area of nothing but key has no average; returning the key avoids a division by zero and
  // lets callers notice by its distance of 0.
  if (n == 0) return key;
  return qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

// Only the size of `areaA` is used, so `areaB` must be at least as large.
int CountDifferent(const QImage& a, const QRect& areaA, const QImage& b, const QRect& areaB) {
  int count = 0;
  for (int y = 0; y < areaA.height(); ++y)
    for (int x = 0; x < areaA.width(); ++x)
      if ((a.pixel(areaA.left() + x, areaA.top() + y) & 0xFFFFFF) !=
          (b.pixel(areaB.left() + x, areaB.top() + y) & 0xFFFFFF))
        ++count;
  return count;
}

}  // namespace pomavert::test
