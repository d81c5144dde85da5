// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

#include <functional>
#include <memory>

namespace pomavert {

// A picture in the window's own pixels (x1) with the same picture painted
// at twice the width and height (Doubled), which screens of two or more
// device pixels to a pixel show. Every position stays in the window's
// pixels; the doubled picture only makes the drawing sharper.
//
// Most players never zoom: the doubled picture, four times the pixels of
// the plain one, is read only when something first asks for it, and copies
// of the picture share what was read.
struct SharpImage {
  SharpImage() = default;
  // A picture that has no doubled painting: its doubled picture repeats
  // every pixel as a 2 x 2 block, so drawing at 2x never lacks a picture.
  SharpImage(QImage plain);  // NOLINT: a plain picture is a sharp one at 1x
  // A doubled picture of any other size than twice the plain one's is
  // not the same picture and is not used.
  SharpImage(QImage plain, QImage doubled);
  // The doubled picture comes from `readDoubled` when first asked for; what
  // it gives is checked as above (a null picture means there is none).
  SharpImage(QImage plain, std::function<QImage()> readDoubled);

  bool isNull() const { return x1.isNull(); }

  // The doubled picture, read now if it has not been yet.
  const QImage& Doubled() const;
  // Whether the doubled picture has been read (or was given).
  bool DoubledIsRead() const;

  QImage x1;

 private:
  struct DoubledPicture;
  std::shared_ptr<DoubledPicture> doubled_;
};

// A picture's pixels, each repeated as a 2 x 2 block.
QImage PixelDoubled(const QImage& plain);

// The doubled picture is used on a device of more than one device pixel
// to a pixel.
inline bool UsesDoubled(qreal deviceRatio) { return deviceRatio > 1.0; }

// Draws the picture with its top-left corner at `at` (window pixels), from
// the doubled picture where the painter's device has more than one device
// pixel to a pixel; smoothly scaled where that is not exactly two.
void DrawSharp(QPainter& painter, QPointF at, const SharpImage& picture);

}  // namespace pomavert
