// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/Bitmap.h"

#include "assets/generator/ByteOrder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <vector>

namespace pomavert::art {

namespace {

// Saves a finished image to disk, either as a hand-built bitmap or as a PNG; both create the
// target folder first and report failure through the returned bool.
bool MakeFolderFor(const QString& path) {
  return QDir().mkpath(QFileInfo(path).absolutePath());
}

}  // namespace

bool WriteBitmap24(const QImage& image, const QString& path) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const int width = rgb.width();
  const int height = rgb.height();
  // Rounds the row up to a multiple of four bytes: a width of 5 gives 15 bytes of colour, (15 + 3)
  // & ~3 = 16, so the loop below adds one zero byte. The size fields are computed from this padded
  // length and must agree with what the loop writes.
  const int rowBytes = (width * 3 + 3) & ~3;
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * height);

  std::vector<std::uint8_t> out;
  out.reserve(54 + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutLittleEndian(out, 54 + pixelBytes, 4);  // file size
  PutLittleEndian(out, 0, 4);  // reserved
  PutLittleEndian(out, 54, 4);  // offset of the pixels
  PutLittleEndian(out, 40, 4);  // BITMAPINFOHEADER
  PutLittleEndian(out, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(height), 4);  // positive: bottom-up
  PutLittleEndian(out, 1, 2);  // planes
  PutLittleEndian(out, 24, 2);  // bits per pixel
  PutLittleEndian(out, 0, 4);  // BI_RGB
  PutLittleEndian(out, pixelBytes, 4);
  PutLittleEndian(out, 2835, 4);  // 72 dpi
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, 0, 4);
  // Rows go out last to first because the positive height in the header declares the bottom row
  // first. Each pixel is stored blue, green, red.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const QRgb p = rgb.pixel(x, y);
      out.push_back(static_cast<std::uint8_t>(qBlue(p)));
      out.push_back(static_cast<std::uint8_t>(qGreen(p)));
      out.push_back(static_cast<std::uint8_t>(qRed(p)));
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }

  // The disk is touched only once the whole picture is in memory, so a failure here or in opening
  // leaves an existing file's contents as they were.
  if (!MakeFolderFor(path)) return false;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size())) ==
         static_cast<qint64>(out.size());
}

bool WritePng(const QImage& image, const QString& path) {
  return MakeFolderFor(path) && image.save(path, "PNG");
}

}  // namespace pomavert::art
