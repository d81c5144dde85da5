// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/SmallBall.h"

#include <QRadialGradient>

#include "assets/generator/Art.h"

namespace pomavert::art {

// Works out the geometry and colours of a glossy ball from its centre, radius and base colour,
// then paints from that result. ShadeSmallBall does the arithmetic without drawing, and
// PaintSmallBall turns it into two ellipses, the shaded body and the shine on top of it. The
// lengths scale with the radius, except for the fixed rim width.
SmallBallShading ShadeSmallBall(QPointF centre, double radius, const QColor& base) {
  const QPointF shine = centre + QPointF(-radius * 0.35, -radius * 0.45);
  return {centre + QPointF(-radius * 0.35, -radius * 0.4),
          radius * 1.4,
          Lighter(base, 0.6),
          base,
          Darker(base, 0.45),
          Darker(base, 0.55),
          0.8,
          QRectF(shine.x() - radius * 0.35, shine.y() - radius * 0.22, radius * 0.7, radius * 0.44),
          QColor(255, 255, 255, 200)};
}

void PaintSmallBall(QPainter& p, QPointF centre, double radius, const QColor& base) {
  const SmallBallShading s = ShadeSmallBall(centre, radius, base);
  QRadialGradient body(s.lightCentre, s.lightRadius);
  body.setColorAt(0, s.light);
  body.setColorAt(0.5, s.base);
  body.setColorAt(1, s.dark);
  p.setPen(QPen(s.rim, s.rimWidth));
  p.setBrush(body);
  p.drawEllipse(centre, radius, radius);
  // The pen is still the rim's, and would outline the shine too.
  p.setPen(Qt::NoPen);
  p.setBrush(s.shineColour);
  p.drawEllipse(s.shine);
}

}  // namespace pomavert::art
