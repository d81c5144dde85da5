// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace pomavert::art {

// A plain glossy ball for decorations and the icon: a radial shading from a
// light spot at the upper left, a darker rim and a white shine.
struct SmallBallShading {
  QPointF lightCentre;
  double lightRadius;
  QColor light, base, dark, rim;  // gradient stops at 0, 0.5 and 1, and the outline
  double rimWidth;
  QRectF shine;
  QColor shineColour;
};
SmallBallShading ShadeSmallBall(QPointF centre, double radius, const QColor& base);

void PaintSmallBall(QPainter& p, QPointF centre, double radius, const QColor& base);

}  // namespace pomavert::art
