// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/Buttons.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

#include "assets/generator/Art.h"
#include "assets/generator/Windows.h"

namespace pomavert::art {

// Paints the button pictures, one for each combination of button and state, and names the file
// each belongs to. A skin is built in layers on a transparent canvas: the look and state pick the
// colours, then come body, gloss, rim and finally the words or symbol. The last step turns the
// transparent result into a keyed picture, using the colour of the window area the button sits on.
// The helpers share no state beyond the painter, whose pen and brush carry over from one layer to
// the next.
QString SkinName(const layout::ButtonRow& button, SkinState state) {
  const char* suffix = state == SkinState::Up ? "up" : state == SkinState::Over ? "over" : "down";
  return QStringLiteral("buttons/%1_%2.png").arg(QString::fromStdString(layout::SkinBaseName(button)), suffix);
}

namespace {

struct Tones {
  QColor top, bottom, border, ink;
};

using layout::ButtonLook;

// The return after the switch covers a value outside the three enumerators; the switch has no
// default.
QColor GroundTone(layout::ButtonGround ground) {
  switch (ground) {
    case layout::ButtonGround::Main: return MainTone();
    case layout::ButtonGround::Panel: return PanelTone();
    case layout::ButtonGround::Title: return TitleTone();
  }
  return MainTone();
}

// The state is applied on top of the look's base colours, so a new look needs only its normal
// tones. Over lightens the top more than the bottom. Down swaps the two before darkening, so the
// light seems to come from below: for Action the top starts from (22, 92, 160) and the bottom from
// (64, 156, 222). Border and ink stay the same in all states.
Tones ToneOf(ButtonLook look, SkinState state) {
  Tones t;
  switch (look) {
    case ButtonLook::Action:
    case ButtonLook::Pause:
    case ButtonLook::Play:
    case ButtonLook::Step:
    case ButtonLook::ToEnd:
    case ButtonLook::Stop:
      t = {QColor(64, 156, 222), QColor(22, 92, 160), QColor(10, 44, 86), QColor(255, 255, 255)};
      break;
    case ButtonLook::Close:
      t = {QColor(236, 98, 86), QColor(176, 36, 30), QColor(96, 14, 12), QColor(255, 255, 255)};
      break;
    case ButtonLook::Minimise:
      t = {QColor(120, 134, 160), QColor(64, 76, 102), QColor(26, 32, 48), QColor(255, 255, 255)};
      break;
    case ButtonLook::Level:
      t = {QColor(250, 251, 253), QColor(196, 206, 222), QColor(70, 84, 110), QColor(0, 0, 0)};
      break;
  }
  if (state == SkinState::Over) {
    t.top = Lighter(t.top, 0.22);
    t.bottom = Lighter(t.bottom, 0.16);
  } else if (state == SkinState::Down) {
    std::swap(t.top, t.bottom);
    t.top = Darker(t.top, 0.12);
    t.bottom = Darker(t.bottom, 0.05);
  }
  return t;
}

// The translucent strokes go first and 0.8 lower, so that the ink strokes cover all but a thin
// shadow along their lower edge.
void PaintCloseCross(QPainter& p, const QRectF& box, const QColor& ink) {
  const QPointF c = box.center();
  const double r = 3.6;
  p.setPen(QPen(QColor(0, 0, 0, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-r, -r + 0.8), c + QPointF(r, r + 0.8));
  p.drawLine(c + QPointF(r, -r + 0.8), c + QPointF(-r, r + 0.8));
  p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
  p.drawLine(c + QPointF(r, -r), c + QPointF(-r, r));
}

// Sits 3 below the centre of the box. The line is 8 long, and the round caps of the 2.0 pen bring
// it to 10.
void PaintMinimiseBar(QPainter& p, const QRectF& box, const QColor& ink) {
  const QPointF c = box.center() + QPointF(0, 3.0);
  p.setPen(QPen(QColor(0, 0, 0, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-4, 0.8), c + QPointF(4, 0.8));
  p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-4, 0), c + QPointF(4, 0));
}

// A replay control's symbol, centred on the face, with the soft shadow the
// cross and the bar have: pause bars, a play triangle, a step (triangle and
// bar), to the end (two triangles and a bar), or the stop square.
void PaintReplaySymbol(QPainter& p, ButtonLook look, const QRectF& box, const QColor& ink) {
  const QPointF c = box.center();
  const double h = 5.5;  // half the symbol's height
  auto triangle = [&](double left, double width) {
    QPainterPath path;
    path.moveTo(left, c.y() - h);
    path.lineTo(left + width, c.y());
    path.lineTo(left, c.y() + h);
    path.closeSubpath();
    return path;
  };
  auto bar = [&](double left, double width) {
    QPainterPath path;
    path.addRoundedRect(QRectF(left, c.y() - h, width, 2 * h), 0.8, 0.8);
    return path;
  };
  // The parts are joined into one path so that shadow and ink are each filled once. They must not
  // overlap, since a painter path fills by the odd-even rule by default and a shared area would
  // become a hole. In ToEnd the triangles run from -8.5 to -1.5 and from -1.5 to 5.5 around the
  // centre, and the bar starts at 5.7.
  QPainterPath symbol;
  switch (look) {
    case ButtonLook::Pause:
      symbol = bar(c.x() - 4.5, 3.4);
      symbol.addPath(bar(c.x() + 1.1, 3.4));
      break;
    case ButtonLook::Play: symbol = triangle(c.x() - 4.0, 9.5); break;
    case ButtonLook::Step:
      symbol = triangle(c.x() - 5.5, 8.5);
      symbol.addPath(bar(c.x() + 3.2, 2.6));
      break;
    case ButtonLook::ToEnd:
      symbol = triangle(c.x() - 8.5, 7.0);
      symbol.addPath(triangle(c.x() - 1.5, 7.0));
      symbol.addPath(bar(c.x() + 5.7, 2.6));
      break;
    case ButtonLook::Stop: symbol.addRoundedRect(QRectF(c.x() - 5, c.y() - 5, 10, 10), 1.2, 1.2); break;
    // Looks without a replay symbol leave the painter untouched.
    default: return;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawPath(symbol.translated(0, 0.8));
  p.setBrush(ink);
  p.drawPath(symbol);
}

// Turns the painted skin opaque: outside the rounded body is pure blue,
// the antialiased rim is blended toward the window behind, never toward
// the blue, and no pixel of the body is pure blue by accident.
QFont ButtonWordsFont(const layout::ButtonRow& button) { return Sans(button.width > 100 ? 14 : 13); }

// The callback moves a colour that is within 5 of pure blue on every channel to (20, 20, 230): (3,
// 2, 252) is replaced, while (6, 0, 255) stays as it is.
QImage KeyCorners(const QImage& painted, const QColor& behind) {
  return OntoKey(painted, {kSkinKey, behind, 40}, [](const QColor& over) {
    const bool blue = over.red() < 6 && over.green() < 6 && std::abs(over.blue() - 255) < 6;
    return blue ? QColor(20, 20, 230) : over;
  });
}

}  // namespace

QImage ButtonSkin(const layout::ButtonRow& button, SkinState state, int scale) {
  QImage canvas = Transparent(button.width, button.height, scale);
  QPainter p(&canvas);
  Smooth(p);
  const Tones tones = ToneOf(button.look, state);
  const double radius = button.height <= 18 ? 4.0 : 7.0;
  // The half-pixel inset keeps the 1.0 wide border inside the canvas; its outer edge falls exactly
  // on the picture's edge.
  const QRectF body = QRectF(0, 0, button.width, button.height).adjusted(0.5, 0.5, -0.5, -0.5);

  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  fill.setColorAt(0, tones.top);
  fill.setColorAt(1, tones.bottom);
  p.setPen(QPen(tones.border, 1.0));
  p.setBrush(fill);
  p.drawRoundedRect(body, radius, radius);

  // Glassy upper half, a bright inner rim, and a glow line at the bottom.
  if (state != SkinState::Down) {
    // Covers the upper half of the body only. At a button height of 24 the body runs from 0.5 to
    // 23.5 and the gloss from 2 to 12. A pressed button goes without it.
    const QRectF gloss = body.adjusted(1.5, 1.5, -1.5, -body.height() / 2.0);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 120));
    shine.setColorAt(1, QColor(255, 255, 255, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(gloss, radius - 1.5, radius - 1.5);
  }
  // Without this the rim calls below would fill the whole face again with the gradient set last.
  // The Over glow relies on it too, and follows the same outline as the white rim so that it lies
  // on top of it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, state == SkinState::Down ? 30 : 80), 1.0));
  p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
  if (state == SkinState::Over) {
    p.setPen(QPen(QColor(255, 236, 150, 170), 1.2));
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
  }

  // A pressed button's words or symbol move down by one pixel while the plate stays in place. The
  // room for words then loses radius - 2 on each side: 5 for a radius of 7, 2 for a radius of 4.
  const QRectF face = QRectF(0, state == SkinState::Down ? 1 : 0, button.width, button.height);
  // The words keep clear of the rounded ends of the plate.
  const QRectF wordsRoom = face.adjusted(radius - 2, 0, 2 - radius, 0);
  switch (button.look) {
    case ButtonLook::Action:
      ShadowedText(p, wordsRoom, QCoreApplication::translate("Buttons", button.words), ButtonWordsFont(button),
                   tones.ink);
      break;
    case ButtonLook::Close: PaintCloseCross(p, face, tones.ink); break;
    case ButtonLook::Minimise: PaintMinimiseBar(p, face, tones.ink); break;
    case ButtonLook::Level: break;  // the button writes its own caption
    case ButtonLook::Pause:
    case ButtonLook::Play:
    case ButtonLook::Step:
    case ButtonLook::ToEnd:
    case ButtonLook::Stop: PaintReplaySymbol(p, button.look, face, tones.ink); break;
  }
  // Painting has to be finished before the canvas is read for keying, so the painter is ended here
  // and not left to its destructor.
  p.end();
  return KeyCorners(canvas, GroundTone(button.ground));
}

}  // namespace pomavert::art
