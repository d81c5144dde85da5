#include "assets/generator/Bitmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <vector>

namespace pomavert::art {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(v & 0xFF);
  out.push_back(v >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

bool MakeFolderFor(const QString& path) {
  return QDir().mkpath(QFileInfo(path).absolutePath());
}

}  // namespace

bool WriteBitmap24(const QImage& image, const QString& path) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const int width = rgb.width();
  const int height = rgb.height();
  const int rowBytes = (width * 3 + 3) & ~3;
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * height);

  std::vector<std::uint8_t> out;
  out.reserve(54 + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + pixelBytes);  // file size
  Put32(out, 0);                // reserved
  Put32(out, 54);               // offset of the pixels
  Put32(out, 40);               // BITMAPINFOHEADER
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));  // positive: bottom-up
  Put16(out, 1);                                   // planes
  Put16(out, 24);                                  // bits per pixel
  Put32(out, 0);                                   // BI_RGB
  Put32(out, pixelBytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const QRgb p = rgb.pixel(x, y);
      out.push_back(static_cast<std::uint8_t>(qBlue(p)));
      out.push_back(static_cast<std::uint8_t>(qGreen(p)));
      out.push_back(static_cast<std::uint8_t>(qRed(p)));
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }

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
