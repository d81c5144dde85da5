#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

namespace pomavert {

// A picture in the window's own pixels (x1) with the same picture painted
// at twice the width and height (x2), which screens of two or more device
// pixels to a pixel show. Every position stays in the window's pixels; the
// doubled picture only makes the drawing sharper.
struct SharpImage {
  SharpImage() = default;
  // A picture that has no doubled painting: x2 repeats every pixel as a
  // 2 x 2 block, so drawing at 2x never lacks a picture.
  SharpImage(QImage plain);  // NOLINT: a plain picture is a sharp one at 1x
  // A doubled picture of any other size than twice the plain one's is
  // not the same picture and is not used.
  SharpImage(QImage plain, QImage doubled);

  bool isNull() const { return x1.isNull(); }

  QImage x1;
  QImage x2;
};

// The doubled picture is used on a device of more than one device pixel
// to a pixel.
inline bool UsesDoubled(qreal deviceRatio) { return deviceRatio > 1.0; }

// Draws the picture with its top-left corner at `at` (window pixels), from
// the doubled picture where the painter's device has more than one device
// pixel to a pixel; smoothly scaled where that is not exactly two.
void DrawSharp(QPainter& painter, QPointF at, const SharpImage& picture);

}  // namespace pomavert
