#include "platform/ui/SharpImage.h"

#include <QPaintDevice>

namespace pomavert {

namespace {

QImage PixelDoubled(const QImage& plain) {
  if (plain.isNull()) return {};
  return plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

SharpImage::SharpImage(QImage plain) : x1(std::move(plain)), x2(PixelDoubled(x1)) {}

SharpImage::SharpImage(QImage plain, QImage doubled) : x1(std::move(plain)) {
  x2 = !doubled.isNull() && doubled.size() == x1.size() * 2 ? std::move(doubled) : PixelDoubled(x1);
  x2.setDevicePixelRatio(1.0);
}

void DrawSharp(QPainter& painter, QPointF at, const SharpImage& picture) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  if (!UsesDoubled(ratio)) {
    painter.drawImage(at, picture.x1);
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != 2.0);
  painter.drawImage(QRectF(at, QSizeF(picture.x1.size())), picture.x2);
  painter.restore();
}

}  // namespace pomavert
