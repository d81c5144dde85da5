// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/Icon.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "assets/generator/Art.h"
#include "assets/generator/Balls.h"
#include "assets/generator/SmallBall.h"

namespace pomavert::art {
namespace {

// The design on a 64 x 64 canvas: a rounded corner of the chequered board
// with three balls on it.
constexpr double kCanvas = 64;
// The rim is stroked along the tile's edge, half of it outside. With an inset of 3 and a width of
// 2 it covers 2 to 4 units from the canvas edge, so it isn't cut off.
constexpr double kTileInset = 3, kTileRound = 12, kTileRimWidth = 2;
const QColor kTileRim(34, 48, 84);

struct IconBall {
  QPointF centre;
  double radius;
  int colour;
};
// Listed from back to front. The circles overlap, and the upper ball, drawn last, lies over both
// others; the picture and the SVG keep this order.
const std::array<IconBall, 3> kBalls{{{{21, 42}, 15, 2}, {{43, 42}, 14, 3}, {{32, 22}, 15, 1}}};

QRectF TileRect() { return {kTileInset, kTileInset, kCanvas - 2 * kTileInset, kCanvas - 2 * kTileInset}; }

// The two squares of the darker tile: upper right and lower left.
std::array<QRectF, 2> DarkSquares() {
  // These squares reach the canvas edge, beyond the tile, so whoever draws them must clip them to
  // it.
  const double half = kCanvas / 2;
  return {QRectF(half, 0, half, half), QRectF(0, half, half, half)};
}

void PaintTile(QPainter& p) {
  QPainterPath tile;
  tile.addRoundedRect(TileRect(), kTileRound, kTileRound);
  p.setPen(Qt::NoPen);
  p.setBrush(kTile0);
  p.drawPath(tile);
  p.save();
  p.setClipPath(tile);
  p.setBrush(kTile1);
  for (const QRectF& square : DarkSquares()) p.drawRect(square);
  // Lifts the clip before the rim is drawn; otherwise the outer half of its stroke would be lost.
  p.restore();
  p.setPen(QPen(kTileRim, kTileRimWidth));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tile);
}

// Drops any alpha, so a see-through colour needs its opacity written separately, as SvgBall does
// for the shine.
QByteArray Hex(const QColor& c) { return c.name(QColor::HexRgb).toLatin1(); }
QByteArray Num(double v) { return QByteArray::number(v, 'g', 6); }

QByteArray SvgRect(const QRectF& r, const QByteArray& rest) {
  return "<rect x=\"" + Num(r.x()) + "\" y=\"" + Num(r.y()) + "\" width=\"" + Num(r.width()) + "\" height=\"" +
         Num(r.height()) + "\" " + rest + "/>";
}

// Follows the steps of PaintTile, with the rim again outside the clipped group. A change to one
// must be made in the other, or the two icons will differ.
QByteArray SvgTile() {
  const QByteArray round = "rx=\"" + Num(kTileRound) + "\"";
  QByteArray svg = "  <clipPath id=\"tile\">" + SvgRect(TileRect(), round) + "</clipPath>\n";
  svg += "  <g clip-path=\"url(#tile)\">\n    " + SvgRect({0, 0, kCanvas, kCanvas}, "fill=\"" + Hex(kTile0) + "\"") + "\n";
  for (const QRectF& square : DarkSquares()) svg += "    " + SvgRect(square, "fill=\"" + Hex(kTile1) + "\"") + "\n";
  svg += "  </g>\n";
  return svg + "  " +
         SvgRect(TileRect(), round + " fill=\"none\" stroke=\"" + Hex(kTileRim) + "\" stroke-width=\"" +
                                 Num(kTileRimWidth) + "\"") +
         "\n";
}

QByteArray SvgBall(const IconBall& b, int index) {
  const SmallBallShading s = ShadeSmallBall(b.centre, b.radius, BallColour(b.colour));
  // Each ball needs its own id, since its circle finds its gradient by that name.
  const QByteArray id = "ball" + QByteArray::number(index);
  // The light's centre and radius are in canvas units, not fractions of the circle, hence
  // userSpaceOnUse.
  QByteArray svg = "  <radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
                   Num(s.lightCentre.x()) + "\" cy=\"" + Num(s.lightCentre.y()) + "\" r=\"" + Num(s.lightRadius) +
                   "\">\n";
  svg += "    <stop offset=\"0\" stop-color=\"" + Hex(s.light) + "\"/>\n";
  svg += "    <stop offset=\"0.5\" stop-color=\"" + Hex(s.base) + "\"/>\n";
  svg += "    <stop offset=\"1\" stop-color=\"" + Hex(s.dark) + "\"/>\n  </radialGradient>\n";
  svg += "  <circle cx=\"" + Num(b.centre.x()) + "\" cy=\"" + Num(b.centre.y()) + "\" r=\"" + Num(b.radius) +
         "\" fill=\"url(#" + id + ")\" stroke=\"" + Hex(s.rim) + "\" stroke-width=\"" + Num(s.rimWidth) + "\"/>\n";
  // SVG takes half-axes, so the width and height are halved.
  svg += "  <ellipse cx=\"" + Num(s.shine.center().x()) + "\" cy=\"" + Num(s.shine.center().y()) + "\" rx=\"" +
         Num(s.shine.width() / 2) + "\" ry=\"" + Num(s.shine.height() / 2) + "\" fill=\"" + Hex(s.shineColour) +
         "\" fill-opacity=\"" + Num(s.shineColour.alphaF()) + "\"/>\n";
  return svg;
}

}  // namespace

QImage ProgramIcon(int size) {
  QImage image = Transparent(size, size, 1);
  QPainter p(&image);
  Smooth(p);
  // From here on everything is drawn in canvas units; a size of 32 gives a scale of 0.5.
  p.scale(size / kCanvas, size / kCanvas);
  PaintTile(p);
  for (const IconBall& b : kBalls) PaintSmallBall(p, b.centre, b.radius, BallColour(b.colour));
  return image;
}

QByteArray ProgramIconSvg() {
  QByteArray svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n";
  svg += SvgTile();
  for (std::size_t i = 0; i < kBalls.size(); ++i) svg += SvgBall(kBalls[i], static_cast<int>(i));
  return svg + "</svg>\n";
}

}  // namespace pomavert::art
