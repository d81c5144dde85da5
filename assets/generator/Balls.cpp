// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/Balls.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QLinearGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "assets/generator/Art.h"

namespace pomavert::art {

namespace {

// Paints balls, bombs and their effects from vector shapes and joins the cells into one sheet and
// two kinds of strip. PaintSprite moves and scales the painter by a pose, so the ball and bomb
// painters work round the origin at radius kUnit and know nothing of the cell. Each cell starts
// transparent and is flattened onto the sprite key before it is placed. The strips draw their
// random numbers from fixed seeds before the first frame, so shapes keep their directions from
// frame to frame and agree at both scales.
constexpr double kPi = 3.14159265358979323846;
constexpr double kUnit = 15.0;  // the canonical ball radius everything is drawn at

// Each colour also carries a small embossed mark, so no player has to rely on
// hue alone: dot, triangle, square, diamond, star, ring, heart-ish drop, moon.
enum class Mark { Dot, Triangle, Square, Diamond, Star, Ring, Drop, Moon };

struct BallLook {
  QColor base;
  Mark mark;
  bool light;  // a light ball gets a dark mark, a dark ball a light one
};

// Entry 0 is a filler that lets colours 1 to 8 index the table directly. There is no range check:
// callers take 10 off the code of a fixed ball first, so 13 looks up colour 3.
BallLook Look(int colour) {
  static const std::array<BallLook, 9> looks{{
      {QColor(0, 0, 0), Mark::Dot, false},
      {QColor(0xE6, 0x9F, 0x00), Mark::Dot, true},       // orange
      {QColor(0x56, 0xB4, 0xE9), Mark::Triangle, true},  // sky blue
      {QColor(0x00, 0x9E, 0x73), Mark::Square, false},   // bluish green
      {QColor(0xF0, 0xE4, 0x42), Mark::Diamond, true},   // yellow
      {QColor(0x00, 0x72, 0xB2), Mark::Star, false},     // blue
      {QColor(0xD5, 0x5E, 0x00), Mark::Ring, false},     // vermillion
      {QColor(0xCC, 0x79, 0xA7), Mark::Drop, true},      // reddish purple
      {QColor(0x2E, 0x30, 0x3A), Mark::Moon, false},     // charcoal
  }};
  return looks[static_cast<std::size_t>(colour)];
}

QPainterPath Polygon(const std::initializer_list<QPointF>& points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& p : points) {
    if (first) path.moveTo(p); else path.lineTo(p);
    first = false;
  }
  path.closeSubpath();
  return path;
}

// Sets 2 * points corners at equal angles, by turns on the outer and the inner radius: 5 points
// give 10 corners, 36 degrees apart. As y grows downward, the default turn puts the first tip at
// the top; a turn of 0 puts it at the right.
QPainterPath StarPath(double outer, double inner, int points, double turn = -kPi / 2) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    const double a = turn + i * kPi / points;
    const QPointF p(r * std::cos(a), r * std::sin(a));
    if (i == 0) path.moveTo(p); else path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

// Outlines are centred near the origin and stay within about 5.4 units of it, well inside the
// ball's radius of 15.
QPainterPath MarkPath(Mark mark) {
  QPainterPath path;
  switch (mark) {
    case Mark::Dot: path.addEllipse(QPointF(0, 0), 3.6, 3.6); break;
    case Mark::Triangle: path = Polygon({{0, -4.8}, {4.6, 3.4}, {-4.6, 3.4}}); break;
    case Mark::Square: path.addRect(QRectF(-3.6, -3.6, 7.2, 7.2)); break;
    case Mark::Diamond: path = Polygon({{0, -5.2}, {4.2, 0}, {0, 5.2}, {-4.2, 0}}); break;
    case Mark::Star: path = StarPath(5.4, 2.3, 5); break;
    case Mark::Ring:
      path.addEllipse(QPointF(0, 0), 4.6, 4.6);
      path.addEllipse(QPointF(0, 0), 2.3, 2.3);
      // The middle lies inside both circles, so odd-even filling leaves it open.
      path.setFillRule(Qt::OddEvenFill);
      break;
    case Mark::Drop:
      // The tip points down, and the corner at (0, -2.4) cuts a notch into the top.
      path = Polygon({{0, 4.8}, {-4.6, -0.6}, {-3.6, -3.8}, {-1.2, -4.4}, {0, -2.4}, {1.2, -4.4},
                      {3.6, -3.8}, {4.6, -0.6}});
      break;
    case Mark::Moon: {
      QPainterPath disc, bite;
      disc.addEllipse(QPointF(0, 0), 4.6, 4.6);
      // The bite sits up and to the right, so the crescent that remains is thickest at the lower
      // left.
      bite.addEllipse(QPointF(2.6, -1.6), 3.8, 3.8);
      path = disc.subtracted(bite);
      break;
    }
  }
  return path;
}

// A glossy sphere of radius kUnit at the origin, in the painter's current
// transform.
void PaintGlossySphere(QPainter& p, const QColor& base) {
  // The light comes from the upper left. The far rim is about 7.8 + 15 = 22.8 units from the
  // gradient's centre, so the darkest stop, at 22, is reached just before the lower right edge.
  QRadialGradient body(QPointF(-5, -6), 22, QPointF(-5.5, -6.5));
  body.setColorAt(0.0, Lighter(base, 0.62));
  body.setColorAt(0.30, Lighter(base, 0.12));
  body.setColorAt(0.62, base);
  body.setColorAt(0.92, Darker(base, 0.38));
  body.setColorAt(1.0, Darker(base, 0.50));
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawEllipse(QPointF(0, 0), kUnit, kUnit);

  // Light bounced up from the board onto the lower rim.
  QRadialGradient bounce(QPointF(2, 13), 11);
  bounce.setColorAt(0.0, QColor(255, 255, 255, 70));
  bounce.setColorAt(1.0, QColor(255, 255, 255, 0));
  QPainterPath clip;
  // The bounce reaches down to 13 + 6 = 19, past the ball's edge at 15; without the clip it would
  // spill onto the cell.
  clip.addEllipse(QPointF(0, 0), kUnit - 0.6, kUnit - 0.6);
  p.save();
  p.setClipPath(clip);
  p.setBrush(bounce);
  p.drawEllipse(QPointF(2, 13), 11, 6);
  p.restore();

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Darker(base, 0.55), 0.9));
  // Drawn slightly inside the edge, so the outer side of the 0.9 wide line ends at 14.65 + 0.45 =
  // 15.1.
  p.drawEllipse(QPointF(0, 0), kUnit - 0.35, kUnit - 0.35);
}

void PaintSpecular(QPainter& p) {
  p.save();
  p.translate(-5.0, -7.4);
  p.rotate(-35);
  QLinearGradient shine(QPointF(0, -3.2), QPointF(0, 3.2));
  shine.setColorAt(0.0, QColor(255, 255, 255, 250));
  shine.setColorAt(1.0, QColor(255, 255, 255, 70));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(QPointF(0, 0), 5.4, 3.2);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QPointF(-0.6, -1.0), 2.0, 1.1);
  p.restore();
}

// The ink is mixed from the ball's own colour, darker on a light ball and lighter on a dark one;
// the bevel under it takes the opposite tone, so the mark stands out on both.
void PaintMark(QPainter& p, const BallLook& look) {
  const QColor ink = look.light ? Darker(look.base, 0.48) : Lighter(look.base, 0.45);
  p.save();
  p.translate(0.6, 2.2);
  p.setPen(Qt::NoPen);
  // A faint bevel under the mark, then the mark itself.
  p.setBrush(look.light ? QColor(255, 255, 255, 90) : QColor(0, 0, 0, 90));
  p.drawPath(MarkPath(look.mark).translated(0.5, 0.7));
  QColor fill = ink;
  // At 215 of 255 the mark lets some of the sphere's shading show through.
  fill.setAlpha(215);
  p.setBrush(fill);
  p.drawPath(MarkPath(look.mark));
  p.restore();
}

// The order matters: the mark lies on the body, and the highlight goes over both, as if the mark
// were under the gloss.
void PaintColourBall(QPainter& p, int colour) {
  const BallLook look = Look(colour);
  PaintGlossySphere(p, look.base);
  PaintMark(p, look);
  PaintSpecular(p);
}

// A steel collar bolted round a ball that cannot be moved.
void PaintFixedCollar(QPainter& p) {
  QPainterPath collar;
  // Two circles filled odd-even make a band from radius 12.4 to 16.6, which leaves the ball's
  // middle and its mark in view.
  collar.addEllipse(QPointF(0, 0), kUnit + 1.6, kUnit + 1.6);
  collar.addEllipse(QPointF(0, 0), kUnit - 2.6, kUnit - 2.6);
  collar.setFillRule(Qt::OddEvenFill);
  QConicalGradient steel(QPointF(0, 0), 135);
  // The first and last stops are the same colour, so the sweep closes without a visible seam.
  steel.setColorAt(0.0, QColor(250, 252, 255));
  steel.setColorAt(0.25, QColor(128, 136, 150));
  steel.setColorAt(0.5, QColor(214, 220, 228));
  steel.setColorAt(0.75, QColor(96, 102, 116));
  steel.setColorAt(1.0, QColor(250, 252, 255));
  p.setPen(QPen(QColor(52, 56, 66), 0.9));
  p.setBrush(steel);
  p.drawPath(collar);
  // Four bolts on the diagonals, at radius 14.5, the middle of the band.
  for (int i = 0; i < 4; ++i) {
    const double a = kPi / 4 + i * kPi / 2;
    const QPointF c((kUnit - 0.5) * std::cos(a), (kUnit - 0.5) * std::sin(a));
    p.setPen(QPen(QColor(40, 44, 52), 0.8));
    p.setBrush(QColor(70, 76, 88));
    p.drawEllipse(c, 2.1, 2.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 240, 248));
    p.drawEllipse(c + QPointF(-0.6, -0.6), 0.8, 0.8);
  }
  // A small padlock at the bottom of the collar.
  p.save();
  p.translate(0, kUnit - 1.0);
  p.setPen(QPen(QColor(40, 40, 40), 1.4));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, so this is the upper half of the ellipse. The lock's
  // body is painted after it and covers the ends of the shackle.
  p.drawArc(QRectF(-2.6, -5.4, 5.2, 6.0), 0, 180 * 16);
  p.setPen(QPen(QColor(60, 44, 0), 0.8));
  QLinearGradient brass(QPointF(0, -2.5), QPointF(0, 3.5));
  brass.setColorAt(0, QColor(255, 220, 90));
  brass.setColorAt(1, QColor(190, 130, 20));
  p.setBrush(brass);
  p.drawRoundedRect(QRectF(-4.0, -2.6, 8.0, 6.0), 1.2, 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 40, 0));
  p.drawEllipse(QPointF(0, 0.0), 0.9, 0.9);
  p.restore();
}

QColor BombGlow(int code) { return code == 20 ? QColor(255, 146, 30) : QColor(64, 224, 255); }

// Both bombs share one plus shape; for code 21 the painter is turned by 45 degrees, which makes it
// a diagonal cross.
void PaintBlastEmblem(QPainter& p, int code) {
  const QColor glow = BombGlow(code);
  p.save();
  p.translate(0, 1.2);
  if (code == 21) p.rotate(45);
  QPainterPath plus;
  plus.addRoundedRect(QRectF(-2.3, -9.6, 4.6, 19.2), 1.6, 1.6);
  plus.addRoundedRect(QRectF(-9.6, -2.3, 19.2, 4.6), 1.6, 1.6);
  plus.setFillRule(Qt::WindingFill);
  // Merges the two bars into one outline; otherwise the strokes below would also run across the
  // middle, where the bars overlap.
  plus = plus.simplified();
  // Soft glow round the emblem, then the bright emblem with a white core.
  for (int i = 3; i >= 1; --i) {
    QColor halo = glow;
    halo.setAlpha(46);
    // The strokes are 5.2, 3.8 and 2.4 wide and lie over one another, so the glow is strongest
    // close to the emblem.
    p.setPen(QPen(halo, 1.4 * i + 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plus);
  }
  QLinearGradient fill(QPointF(0, -9.6), QPointF(0, 9.6));
  fill.setColorAt(0.0, Lighter(glow, 0.55));
  fill.setColorAt(1.0, glow);
  p.setPen(QPen(Darker(glow, 0.35), 0.7));
  p.setBrush(fill);
  p.drawPath(plus);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 240, 220));
  p.drawEllipse(QPointF(0, 0), 2.0, 2.0);
  p.restore();
}

void PaintFuse(QPainter& p, int code) {
  p.save();
  // The cap and cord are drawn in a turned frame. The cord's end at (0.8, -5.0) lands near (11.3,
  // -14.8) in the ball's own units, and the spark, painted after the restore, is placed just
  // beyond that by hand. Moving or turning the cap means moving `tip` too.
  p.translate(7.5, -11.5);
  p.rotate(40);
  QLinearGradient cap(QPointF(-3, 0), QPointF(3, 0));
  cap.setColorAt(0, QColor(90, 94, 104));
  cap.setColorAt(0.5, QColor(200, 206, 216));
  cap.setColorAt(1, QColor(70, 74, 84));
  p.setPen(QPen(QColor(30, 30, 36), 0.7));
  p.setBrush(cap);
  p.drawRoundedRect(QRectF(-3.2, -2.4, 6.4, 4.0), 1.0, 1.0);
  p.setPen(QPen(QColor(150, 110, 60), 1.3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, -2.4), QPointF(0.8, -5.0));
  p.restore();
  // The spark at the tip of the fuse.
  const QPointF tip(12.3, -15.5);
  p.setPen(Qt::NoPen);
  QRadialGradient spark(tip, 3.4);
  spark.setColorAt(0, QColor(255, 255, 220, 255));
  spark.setColorAt(0.5, QColor(255, 210, 60, 200));
  spark.setColorAt(1, QColor(255, 120, 0, 0));
  p.setBrush(spark);
  p.drawEllipse(tip, 3.4, 3.4);
  p.setBrush(QColor(255, 255, 230));
  p.drawPath(StarPath(3.2, 0.8, 4, 0).translated(tip));
  (void)code;
}

// The emblem goes under the highlight, like a ball's mark, and the fuse comes last because it
// stands in front of the sphere.
void PaintBomb(QPainter& p, int code) {
  PaintGlossySphere(p, QColor(46, 50, 62));
  PaintBlastEmblem(p, code);
  PaintSpecular(p);
  PaintFuse(p, code);
}

void PaintGroundShadow(QPainter& p, const BallPose& pose) {
  if (pose.shadow <= 0) return;
  // A higher ball has a smaller and fainter shadow: strength 1.1 gives a half width of 15.75,
  // strength 0.45 gives 7.6. The alpha is capped, so a strength above 1 widens the shadow without
  // darkening it.
  const double width = 12.5 * pose.shadow + 2.0;
  QRadialGradient shade(QPointF(18, 33.8), width);
  shade.setColorAt(0.0, QColor(20, 30, 50, static_cast<int>(std::min(1.0, pose.shadow) * 120)));
  shade.setColorAt(0.6, QColor(20, 30, 50, static_cast<int>(std::min(1.0, pose.shadow) * 60)));
  shade.setColorAt(1.0, QColor(20, 30, 50, 0));
  p.save();
  // Moving to the centre, scaling and moving back flattens the circle in place; scaling alone
  // would also pull it up toward the top of the cell.
  p.translate(18, 33.8);
  p.scale(1.0, 0.22);
  p.translate(-18, -33.8);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(QPointF(18, 33.8), width, width);
  p.restore();
}

}  // namespace

QColor BallColour(int colour) { return Look(colour).base; }

// Codes 1 to 8 are the colours, 11 to 18 the same colours held fixed, and 20 and 21 the bombs. Any
// other code gives a cell with nothing but the shadow.
QImage PaintSprite(int code, const BallPose& pose, int scale) {
  QImage canvas = Transparent(36, 36, scale);
  QPainter p(&canvas);
  Smooth(p);
  // Painted before the pose is applied, so the shadow stays at the foot of the cell while the ball
  // rises.
  PaintGroundShadow(p, pose);
  p.translate(pose.cx, pose.cy);
  // The two radii scale separately, which is what squashes or stretches the ball: 16.6 by 12.2
  // makes it 1.11 times as wide and 0.81 times as high.
  p.scale(pose.rx / kUnit, pose.ry / kUnit);
  if (code >= 1 && code <= 8) {
    PaintColourBall(p, code);
  } else if (code >= 11 && code <= 18) {
    // The collar reaches radius 16.6, beyond the ball itself; at 0.86 that comes to 14.3, back
    // inside kUnit.
    p.scale(0.86, 0.86);
    PaintColourBall(p, code - 10);
    PaintFixedCollar(p);
  } else if (code == 20 || code == 21) {
    p.scale(0.94, 0.94);
    PaintBomb(p, code);
  }
  return canvas;
}

namespace {

// The jump: crouch (squash), take off (stretch), top, and back the same way.
BallPose JumpPose(int frame) {
  // The ball's foot is at cy + ry: 33.8 in frame 2, level with the shadow's centre, then 31.6 and
  // 27.4 as it rises. Keep that sum in mind when changing a pose, or the crouching ball will float
  // or sink.
  switch (frame) {
    case 2: return {18, 21.6, 16.6, 12.2, 1.1};
    case 3: return {18, 15.6, 12.8, 16.0, 0.7};
    case 4: return {18, 13.2, 14.2, 14.2, 0.45};
    default: return {};
  }
}

// Rows and frames count from 1. The offsets are in window pixels, and a sprite painted at scale 2
// carries that ratio, so it still covers 36 of them.
void Place(QPainter& sheet, const QImage& sprite, int row, int frame) {
  sheet.drawImage(36 * (frame - 1), 36 * (row - 1), sprite);
}

QImage FlatSprite(int code, const BallPose& pose, int scale) {
  return Flatten(PaintSprite(code, pose, scale), kSpriteKey, kTileEdge);
}

}  // namespace

// Six frames by eleven rows of 36 pixels. Rows 1 to 8 are the colours and rows 10 and 11 the
// bombs; row 9 is never painted and keeps the key colour.
QImage BallSheet(int scale) {
  QImage sheet = Canvas(216, 396, QImage::Format_RGB32, scale);
  sheet.fill(kSpriteKey);
  QPainter p(&sheet);
  // Frame 1 is the ball at rest, 2 to 4 the jump, and 6 the fixed ball.
  auto paintRow = [&](int row, int code, int fixedCode) {
    const QImage rest = FlatSprite(code, {}, scale);
    Place(p, rest, row, 1);
    for (int frame = 2; frame <= 4; ++frame) Place(p, FlatSprite(code, JumpPose(frame), scale), row, frame);
    Place(p, rest, row, 5);  // never asked for; kept a plain ball
    Place(p, FlatSprite(fixedCode, {}, scale), row, 6);
  };
  for (int colour = 1; colour <= 8; ++colour) paintRow(colour, colour, colour + 10);
  // Bombs pass their own code as the fixed one, so their sixth cell repeats the first.
  paintRow(10, 20, 20);
  paintRow(11, 21, 21);
  return sheet;
}

// ---------------------------------------------------------------- strips

namespace {

// A fixed ball sparkles in the colour of its free twin: 13 becomes 3. Bombs are sorted out first,
// because taking 10 off 20 would give 10, which Look has no entry for.
QColor SparkleTint(int code) {
  if (code == 20 || code == 21) return BombGlow(code);
  const int colour = code > 10 ? code - 10 : code;
  return BallColour(colour);
}

// Sizes of 0.2 and below paint nothing, which lets callers pass 0 to leave a sparkle out. The
// halo, the four-pointed star and the white core all scale with `size`.
void PaintSparkle(QPainter& p, QPointF at, double size, const QColor& tint) {
  if (size <= 0.2) return;
  QRadialGradient halo(at, size * 1.7);
  QColor inner = tint;
  inner.setAlpha(150);
  QColor outer = tint;
  outer.setAlpha(0);
  halo.setColorAt(0, inner);
  halo.setColorAt(1, outer);
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(at, size * 1.7, size * 1.7);
  p.setPen(QPen(Darker(tint, 0.4), 0.6));
  p.setBrush(Mix(tint, QColor(255, 255, 255), 0.45));
  p.drawPath(StarPath(size * 1.35, size * 0.32, 4, 0).translated(at));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(at, size * 0.32, size * 0.32);
}

}  // namespace

QImage DisappearStrip(int code, int scale) {
  QImage strip = Canvas(612, 36, QImage::Format_RGB32, scale);
  strip.fill(kSpriteKey);
  QPainter out(&strip);
  const QColor tint = SparkleTint(code);
  // Seeding with the code gives each kind of ball its own scatter, the same for both scales.
  std::mt19937 random(static_cast<unsigned>(1000 + code));
  std::uniform_real_distribution<double> jitter(-0.35, 0.35);
  std::array<double, 10> angle{};
  // Ten directions 36 degrees apart, each shifted by up to 0.35 radians, about 20 degrees, so the
  // ring does not look regular.
  for (std::size_t i = 0; i < angle.size(); ++i) angle[i] = i * 2 * kPi / angle.size() + jitter(random);

  for (int frame = 1; frame <= 17; ++frame) {
    QImage cell = Transparent(36, 36, scale);
    QPainter p(&cell);
    Smooth(p);
    // The ball swells and glows for three frames, then shrinks to nothing
    // while it turns to light.
    double size = 0;
    double glow = 0;
    // The size climbs to 1.135 in frame 3, then falls evenly to about 0.07 in frame 11, and stays
    // 0 from frame 12 on. The whitening grows from 0.08 to 0.48 over the same frames without a
    // jump.
    if (frame <= 3) {
      size = 1.0 + 0.045 * frame;
      glow = 0.08 * frame;
    } else if (frame <= 11) {
      size = 1.13 * (1.0 - (frame - 3) / 8.5);
      glow = 0.24 + 0.03 * (frame - 3);
    }
    if (size > 0.05) {
      QImage ball = PaintSprite(code, {18, 18, 14.5 * size, 14.5 * size, 0}, scale);
      QPainter tintBall(&ball);
      // SourceAtop keeps the ball's own alpha, so the white falls on the ball alone; an ordinary
      // fill would whiten the clear pixels round it, and Flatten would no longer turn them into
      // the key.
      tintBall.setCompositionMode(QPainter::CompositionMode_SourceAtop);
      tintBall.fillRect(ball.rect(), QColor(255, 255, 255, static_cast<int>(255 * std::min(glow, 0.9))));
      tintBall.end();
      p.drawImage(0, 0, ball);
    }
    // Sparkles fly out from the ball and twinkle away.
    if (frame >= 3) {
      const double t = (frame - 3) / 14.0;  // 0..1
      // The square root makes the sparkles start fast and slow down. The reach ends at 5 + 12.5 =
      // 17.5, just inside the cell's half width of 18.
      const double reach = 5.0 + 12.5 * std::sqrt(t);
      for (std::size_t i = 0; i < angle.size(); ++i) {
        const double spin = angle[i] + 0.35 * t;
        const double r = reach * (i % 2 == 0 ? 1.0 : 0.72);
        const double peak = (i % 2 == 0) ? 3.2 : 2.3;
        // The sine's argument runs from 0.10 to at most 0.94 of a half turn, so the size stays
        // positive, swells and fades. The i % 3 term sets neighbours slightly out of step.
        double size = peak * std::sin(kPi * (0.10 + 0.78 * t + 0.03 * (i % 3)));
        // The last frame keeps only sparkles 0, 4 and 8, as small points.
        if (frame == 17) size = (i % 4 == 0) ? 1.0 : 0.0;
        PaintSparkle(p, QPointF(18 + r * std::cos(spin), 18 + r * std::sin(spin)), size, tint);
      }
    }
    p.end();
    out.drawImage(36 * (frame - 1), 0, Flatten(cell, kSpriteKey, kTileEdge));
  }
  return strip;
}

// Eleven cells of one explosion, the same whatever was blown up. In each cell the smoke is painted
// first, then the fireball and its rays, then the embers, so the fire covers the smoke while both
// are there.
QImage BlastStrip(int scale) {
  QImage strip = Canvas(396, 36, QImage::Format_RGB32, scale);
  strip.fill(kSpriteKey);
  QPainter out(&strip);
  std::mt19937 random(20240521u);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  struct Bit { double angle, speed, size; };
  std::array<Bit, 14> debris{};
  // Values in braces are evaluated from left to right, so angle, speed and size take their random
  // numbers in a fixed order; reordering these draws changes the whole picture.
  for (Bit& b : debris) b = {unit(random) * 2 * kPi, 0.6 + 0.4 * unit(random), 0.8 + unit(random)};
  std::array<double, 9> lobes{};
  for (double& l : lobes) l = unit(random) * 2 * kPi;

  for (int frame = 1; frame <= 11; ++frame) {
    QImage cell = Transparent(36, 36, scale);
    QPainter p(&cell);
    Smooth(p);
    const QPointF c(18, 18);
    // Fireball: grows for five frames, then cools to smoke.
    const double fire = frame <= 5 ? frame / 5.0 : std::max(0.0, 1.0 - (frame - 5) / 3.5);
    const double radius = frame <= 5 ? 4.0 + 12.5 * std::sqrt(frame / 5.0) : 16.5;

    if (frame >= 5) {  // smoke
      // Runs from 1/7 in frame 5 to 1 in frame 11. With it the puffs drift outward from 6.2 to
      // 13.5 units, rise, shrink and turn a lighter grey.
      const double s = (frame - 4) / 7.0;
      for (std::size_t i = 0; i < lobes.size(); ++i) {
        const double a = lobes[i] + i * 0.7;
        const double d = 5.0 + 8.5 * s;
        const double r = (7.5 - 3.8 * s) * (frame >= 10 ? 0.75 : 1.0) * (i % 2 ? 0.8 : 1.0);
        // Two of every three puffs are dropped in the last frame, so the smoke breaks up before
        // the strip ends.
        if (frame == 11 && i % 3 != 0) continue;
        const QPointF at = c + QPointF(d * std::cos(a), d * std::sin(a) - 2.5 * s);
        QRadialGradient smoke(at - QPointF(1.5, 1.5), r);
        const int grey = 90 + static_cast<int>(70 * s);
        smoke.setColorAt(0, QColor(grey + 30, grey + 26, grey + 22, 240));
        smoke.setColorAt(0.8, QColor(grey, grey - 4, grey - 8, 230));
        smoke.setColorAt(1, QColor(grey, grey - 4, grey - 8, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(smoke);
        p.drawEllipse(at, r, r);
      }
    }
    if (fire > 0.01) {
      QPainterPath ball;
      const int points = 28;
      // The last point repeats the angle of the first, a full turn on, so the outline closes.
      for (int i = 0; i <= points; ++i) {
        const double a = i * 2 * kPi / points;
        double wobble = 1.0;
        // Whole numbers of waves, 4, 5 and 6 to a turn, make both ends of the outline meet. The
        // radius varies by at most 27 percent, and adding the frame gives each one a different
        // edge.
        for (std::size_t k = 0; k < 3; ++k) wobble += 0.09 * std::sin((k + 4) * a + lobes[k] + frame);
        const double r = radius * wobble;
        const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0) ball.moveTo(pt); else ball.lineTo(pt);
      }
      QRadialGradient flame(c, radius * 1.1);
      flame.setColorAt(0.0, QColor(255, 255, 220, 255));
      flame.setColorAt(0.22 + 0.1 * (1 - fire), QColor(255, 220, 70, 255));
      flame.setColorAt(0.6, QColor(255, 150, 30, 255));
      flame.setColorAt(1.0, QColor(200, 50, 10, 255));
      // Full strength up to frame 6, where 0.714 * 1.4 is about 1, then 0.6 and 0.2 as the fire
      // dies. The opacity is set back afterwards, or the embers would fade with it.
      p.setOpacity(frame <= 5 ? 1.0 : std::min(1.0, fire * 1.4));
      p.setPen(Qt::NoPen);
      p.setBrush(flame);
      p.drawPath(ball);
      p.setOpacity(1.0);
      if (frame <= 3) {  // rays of the first flash
        p.setPen(QPen(QColor(255, 168, 40, 240), 1.8, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
          const double a = i * kPi / 4 + 0.2;
          // Rays start inside the fireball, so no gap shows, and their ends are held to 17.5 to
          // stay in the cell: frame 1 reaches 15.1, while frame 2 would reach 19.9 and is cut.
          const double r0 = radius * 0.9, r1 = radius + 3 + 2.5 * frame;
          p.drawLine(c + QPointF(r0 * std::cos(a), r0 * std::sin(a)),
                     c + QPointF(std::min(r1, 17.5) * std::cos(a), std::min(r1, 17.5) * std::sin(a)));
        }
      }
    }
    if (frame >= 3) {  // embers thrown out
      const double t = (frame - 2) / 9.0;
      for (const Bit& b : debris) {
        // Embers fly out by their own speed but stop at 17. The 3 * t * t added to y lets them
        // sink faster and faster, and each shrinks to 40 percent of its size by the last frame.
        const double d = std::min(17.0, 6.0 + 13.0 * t * b.speed);
        const QPointF at = c + QPointF(d * std::cos(b.angle), d * std::sin(b.angle) + 3.0 * t * t);
        const double size = b.size * (1.0 - 0.6 * t);
        p.setPen(Qt::NoPen);
        p.setBrush(frame <= 7 ? QColor(255, 220, 120) : QColor(230, 110, 40));
        p.drawEllipse(at, size, size);
      }
    }
    p.end();
    out.drawImage(36 * (frame - 1), 0, Flatten(cell, kSpriteKey, kTileEdge));
  }
  return strip;
}

}  // namespace pomavert::art
