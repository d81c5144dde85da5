// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/Board.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "assets/generator/Art.h"

namespace pomavert::art {

namespace {

// A softly bevelled square: lit on the top and left, shaded on the bottom
// and right, flat in the middle where the ball sits.
void PaintTile(QPainter& p, int left, const QColor& face) {
  const QRectF cell(left, 0, 36, 36);
  QLinearGradient sheen(cell.topLeft(), cell.bottomRight());
  sheen.setColorAt(0, Lighter(face, 0.18));
  sheen.setColorAt(0.5, face);
  sheen.setColorAt(1, Darker(face, 0.04));
  p.fillRect(cell, sheen);
  // One-pixel edges as rectangles, so they land on whole pixels at any scale.
  p.fillRect(QRectF(left, 0, 35, 1), Lighter(face, 0.55));
  p.fillRect(QRectF(left, 0, 1, 35), Lighter(face, 0.55));
  p.fillRect(QRectF(left + 1, 35, 35, 1), Darker(face, 0.12));
  p.fillRect(QRectF(left + 35, 1, 1, 35), Darker(face, 0.12));
}

}  // namespace

QImage Tiles(int scale) {
  QImage image = Canvas(72, 36, QImage::Format_RGB32, scale);
  QPainter p(&image);
  PaintTile(p, 0, kTile0);
  PaintTile(p, 36, kTile1);
  return image;
}

QImage BlockedCell(int scale) {
  QImage image = Canvas(36, 36, QImage::Format_RGB32, scale);
  image.fill(kTile1);
  QPainter p(&image);
  Smooth(p);
  // A sunken slate slab with warning stripes and a stop bar: nothing enters.
  const QRectF slab(2.5, 2.5, 31, 31);
  QLinearGradient stone(slab.topLeft(), slab.bottomRight());
  stone.setColorAt(0, QColor(92, 98, 112));
  stone.setColorAt(1, QColor(48, 52, 62));
  p.setPen(QPen(QColor(30, 33, 40), 1.0));
  p.setBrush(stone);
  p.drawRoundedRect(slab, 4, 4);

  QPainterPath inner;
  inner.addRoundedRect(slab.adjusted(2.5, 2.5, -2.5, -2.5), 2.5, 2.5);
  p.save();
  p.setClipPath(inner);
  p.fillPath(inner, QColor(34, 36, 42));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(246, 190, 40));
  for (int k = -40; k < 40; k += 8) {
    QPainterPath stripe;
    stripe.moveTo(k, 0);
    stripe.lineTo(k + 4, 0);
    stripe.lineTo(k + 40, 36);
    stripe.lineTo(k + 36, 36);
    stripe.closeSubpath();
    p.drawPath(stripe);
  }
  p.restore();

  // Stop sign: a round red plate with a white bar.
  QRadialGradient plate(QPointF(16, 15), 11);
  plate.setColorAt(0, QColor(250, 96, 80));
  plate.setColorAt(1, QColor(170, 28, 20));
  p.setPen(QPen(QColor(255, 255, 255), 1.6));
  p.setBrush(plate);
  p.drawEllipse(QPointF(18, 18), 9.5, 9.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  p.drawRoundedRect(QRectF(12, 16.2, 12, 3.6), 1.2, 1.2);
  // A light edge on the top-left of the slab.
  p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(slab.adjusted(0.8, 0.8, -0.8, -0.8), 3.5, 3.5);
  return image;
}

QImage PreviewBack(int scale) {
  const QImage tiles = Tiles(scale);
  QImage image = Canvas(108, 36, QImage::Format_RGB32, scale);
  QPainter p(&image);
  const int tileOfSlot[3] = {0, 1, 0};
  for (int slot = 0; slot < 3; ++slot)
    p.drawImage(QRectF(36 * slot, 0, 36, 36), tiles, QRectF(36 * tileOfSlot[slot] * scale, 0, 36 * scale, 36 * scale));
  return image;
}

QImage Digits(int scale) {
  QImage image = Canvas(210, 26, QImage::Format_RGB32, scale);
  image.fill(kScoreBack);
  QPainter p(&image);
  Smooth(p);
  const QFont font = Sans(25, true);
  for (int d = 0; d <= 9; ++d) {
    const QRectF slot(21 * d, 0, 21, 26);
    const QString text = QString::number(d);
    QPainterPath glyph;
    glyph.addText(0, 0, font, text);
    const QRectF bounds = glyph.boundingRect();
    glyph.translate(slot.center() - bounds.center() + QPointF(0, 0.5));
    p.save();
    p.setClipRect(slot);
    // Glow, then a light gradient face with a thin dark outline.
    p.setPen(QPen(QColor(90, 210, 255, 60), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glyph);
    QLinearGradient face(QPointF(0, 2), QPointF(0, 24));
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(0.55, QColor(214, 244, 255));
    face.setColorAt(1, QColor(150, 220, 250));
    p.setPen(QPen(QColor(0, 40, 70), 0.8));
    p.setBrush(face);
    p.drawPath(glyph);
    p.restore();
  }
  return image;
}

}  // namespace pomavert::art
