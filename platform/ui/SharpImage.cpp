// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/SharpImage.h"

#include <QPaintDevice>

namespace pomavert {

// Pairs a plain picture with a doubled one fetched at first use. Constructors that take a picture
// store a reader in a DoubledPicture behind a shared_ptr, so copies share it. The first Doubled
// call on any copy runs the reader, keeps the result and clears the reader; DrawSharp chooses
// between the two pictures by device ratio.
struct SharpImage::DoubledPicture {
  std::function<QImage()> read;  // empty once read
  QImage image;
};

QImage PixelDoubled(const QImage& plain) {
  if (plain.isNull()) return {};
  return plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

SharpImage::SharpImage(QImage plain) : SharpImage(std::move(plain), std::function<QImage()>()) {}

SharpImage::SharpImage(QImage plain, QImage doubled)
    : SharpImage(std::move(plain), [doubled = std::move(doubled)] { return doubled; }) {}

SharpImage::SharpImage(QImage plain, std::function<QImage()> readDoubled)
    : x1(std::move(plain)), doubled_(std::make_shared<DoubledPicture>()) {
  // An empty `read` means already read, so a missing reader is replaced by one that returns a null
  // picture.
  doubled_->read = readDoubled ? std::move(readDoubled) : [] { return QImage(); };
}

const QImage& SharpImage::Doubled() const {
  static const QImage none;
  if (!doubled_) return none;
  if (doubled_->read) {
    QImage doubled = doubled_->read();
    doubled_->read = nullptr;
    // For a 32 x 32 plain picture only 64 x 64 is accepted; otherwise its pixels are doubled.
    doubled_->image = !doubled.isNull() && doubled.size() == x1.size() * 2 ? std::move(doubled) : PixelDoubled(x1);
    doubled_->image.setDevicePixelRatio(1.0);
  }
  return doubled_->image;
}

bool SharpImage::DoubledIsRead() const { return !doubled_ || !doubled_->read; }

void DrawSharp(QPainter& painter, QPointF at, const SharpImage& picture) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  if (!UsesDoubled(ratio)) {
    painter.drawImage(at, picture.x1);
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != 2.0);
  painter.drawImage(QRectF(at, QSizeF(picture.x1.size())), picture.Doubled());
  painter.restore();
}

}  // namespace pomavert
