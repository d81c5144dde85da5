// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/RankedMark.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace pomavert {
namespace {

// A five-pointed star centred on `c`, its points on a circle of radius `outer`.
QPainterPath Star(QPointF c, double outer, double inner) {
  QPainterPath path;
  // Ten corners, 36 degrees apart, alternate between the two radii. The start at -90 degrees puts
  // the first one straight up, since y grows downwards: k = 0 lies at (c.x, c.y - outer), and k =
  // 1 is an inner corner at -54 degrees.
  for (int k = 0; k < 10; ++k) {
    const double r = k % 2 ? inner : outer;
    const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
    const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (k == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

}  // namespace

RankedMark::RankedMark(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  setToolTip(Words());
  setAccessibleName(Words());
}

QString RankedMark::Words() { return QCoreApplication::translate("frmMain", "Ranked game: the score server deals the balls"); }

// Drawn in the panel's blues and the wordmark's gold, glossy like the balls.
void RankedMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  const QPointF c = box.center();
  // Half the shorter side keeps the mark round in a box that is not square. The measures below are
  // shares of r, so the mark scales as a whole; only the pens have a least width, to stay visible
  // when it is small.
  const double r = std::min(box.width(), box.height()) / 2;

  QRadialGradient ring(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
  ring.setColorAt(0, QColor(0x3A, 0x6F, 0xC4));
  ring.setColorAt(1, QColor(0x10, 0x2A, 0x5C));
  painter.setPen(QPen(QColor(0xE8, 0xC5, 0x5A), std::max(1.0, r * 0.12)));
  painter.setBrush(ring);
  // The radius leaves room for the pen: 0.94 r plus half of its 0.12 r width ends exactly at r.
  // With the least pen width of 1 the rim may pass r by up to half a pixel, which the one-pixel
  // inset of the box takes up.
  painter.drawEllipse(c, r * 0.94, r * 0.94);

  QLinearGradient gold(c.x(), c.y() - r, c.x(), c.y() + r);
  gold.setColorAt(0, QColor(0xFF, 0xF0, 0xA8));
  gold.setColorAt(0.5, QColor(0xF2, 0xB8, 0x2E));
  gold.setColorAt(1, QColor(0xB8, 0x78, 0x10));
  painter.setPen(QPen(QColor(0x6B, 0x42, 0x05), std::max(0.8, r * 0.06)));
  painter.setBrush(gold);
  // A star reaches less far down than up: its lower points end at about 0.58 r, its top at 0.72 r.
  // Moved down by 0.04 r it spans -0.68 r to 0.62 r and looks centred in the ring.
  painter.drawPath(Star(c + QPointF(0, r * 0.04), r * 0.72, r * 0.3));
}

}  // namespace pomavert
