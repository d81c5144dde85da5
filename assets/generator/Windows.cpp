// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/Windows.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "assets/WindowLayout.h"
#include "common/Version.h"
#include "assets/generator/Art.h"
#include "assets/generator/Balls.h"
#include "assets/generator/SmallBall.h"

namespace pomavert::art {

namespace {

using namespace layout;

// Paints the pictures for the game's windows, dialogs, options panel, face and link cursor. Each
// picture function creates an image at the requested scale, draws on it in scale 1 coordinates and
// returns it. Backdrop, FlatPanel and Page supply the bases, and shared helpers add title strips,
// cards, wells and captions on top. Positions come largely from the layout constants, so that the
// pictures agree with the places named there. Nothing is kept between calls, but the order inside
// a function matters, because later shapes cover earlier ones.
QRectF ToRectF(const Rect& r) { return QRectF(r.left, r.top, r.width, r.height); }
QRect ToRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

const QColor kInk(236, 242, 252);
const QColor kSoftInk(176, 194, 224);
const QColor kAccent(255, 204, 92);
const QColor kLink(120, 200, 255);

// The body of the main window: deep blue with a soft light behind the
// board. Painted from window coordinates, so pieces cut from it match.
QImage Backdrop(int width, int height, int scale) {
  QImage image = Canvas(width, height, QImage::Format_RGB32, scale);
  QPainter p(&image);
  Smooth(p);
  // The gradient ends at a fixed 390 and the light below has a fixed centre, whatever the height
  // asked for. Using the height here would give the shorter backdrop made by Face other colours
  // than the main window has at the same place.
  QLinearGradient body(QPointF(0, 0), QPointF(0, 390));
  body.setColorAt(0, QColor(34, 48, 84));
  body.setColorAt(1, QColor(16, 23, 44));
  p.fillRect(QRectF(0, 0, width, height), body);
  QRadialGradient light(QPointF(360, 210), 260);
  light.setColorAt(0, QColor(90, 130, 200, 60));
  light.setColorAt(1, QColor(90, 130, 200, 0));
  p.fillRect(QRectF(0, 0, width, height), light);
  // A faint diagonal weave.
  p.setPen(QPen(QColor(255, 255, 255, 7), 1.0));
  // Starting at -height covers the lower left corner: with a height of 390 the first line runs
  // from (-390, 0) to (0, 390). The height also sets where the lines fall, so the weaves of two
  // backdrops coincide when their heights differ by a multiple of 6.
  for (int k = -height; k < width; k += 6) p.drawLine(QPointF(k, 0), QPointF(k + height, height));
  return image;
}

void PaintTitleStrip(QPainter& p, int width, int height, const QString& title) {
  QLinearGradient strip(QPointF(0, 0), QPointF(0, height));
  strip.setColorAt(0, QColor(44, 58, 96));
  strip.setColorAt(0.5, QColor(22, 30, 54));
  strip.setColorAt(1, QColor(14, 19, 36));
  p.fillRect(QRect(0, 0, width, height), strip);
  p.setPen(QColor(255, 255, 255, 40));
  // Half coordinates put a line one pixel wide exactly on a pixel row; on whole ones antialiasing
  // would smear it over two.
  p.drawLine(QPointF(0, 0.5), QPointF(width, 0.5));
  p.setPen(QColor(96, 150, 230, 150));
  p.drawLine(QPointF(0, height - 0.5), QPointF(width, height - 0.5));
  // The text starts at 32 to stay clear of the balls at the left end. TitleStripWithBalls passes
  // an empty title to get the bare strip.
  if (!title.isEmpty())
    ShadowedText(p, QRectF(32, 0, width - 32, height), title, Sans(13), kInk,
                 Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintCard(QPainter& p, const QRectF& card, double radius = 8) {
  // The shadow goes first, two pixels lower and without an outline, so that just its lower edge
  // shows clearly beneath the card.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(card.translated(0, 2), radius, radius);
  QLinearGradient fill(card.topLeft(), card.bottomLeft());
  fill.setColorAt(0, QColor(46, 62, 104, 235));
  fill.setColorAt(1, QColor(30, 42, 74, 235));
  p.setBrush(fill);
  p.setPen(QPen(QColor(100, 136, 200, 150), 1.0));
  p.drawRoundedRect(card, radius, radius);
}

// A recessed slot where the program draws something of its own.
void PaintWell(QPainter& p, const QRectF& inner, const QColor& glow) {
  // Growing outwards by 3 keeps both outlines outside the inner rectangle, where there is nothing
  // but the plain dark fill. The glow line lies within the outermost pixel of the rim, which
  // leaves 2 pixels between it and the inner area.
  const QRectF rim = inner.adjusted(-3, -3, 3, 3);
  p.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
  p.setBrush(QColor(8, 12, 24));
  p.drawRoundedRect(rim, 4, 4);
  p.setPen(QPen(glow, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(rim.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
}

void Caption(QPainter& p, const QRectF& box, const QString& text, double size, const QColor& colour,
             int flags = Qt::AlignLeft | Qt::AlignVCenter, bool bold = true) {
  ShadowedText(p, box, text, Sans(size, bold), colour, flags);
}

void Underlined(QPainter& p, const QRectF& box, const QString& text) {
  QFont font = Sans(12, true);
  font.setUnderline(true);
  ShadowedText(p, box, text, font, kLink, Qt::AlignCenter);
}

}  // namespace

// These single tones stand for painted areas and have to follow them by hand. TitleTone repeats
// the middle stop of PaintTitleStrip, and PanelTone is the fill of FlatPanel, while MainTone lies
// near the middle of Backdrop's gradient.
QColor MainTone() { return QColor(26, 37, 66); }
QColor PanelTone() { return QColor(34, 47, 82); }
QColor TitleTone() { return QColor(22, 30, 54); }

namespace {

void PaintTitleBalls(QPainter& p, double top) {
  // The large ball comes first because the two smaller ones overlap its right side.
  PaintSmallBall(p, QPointF(10.5, top + 13.5), 6.0, BallColour(2));
  PaintSmallBall(p, QPointF(17.0, top + 9.0), 4.4, BallColour(1));
  PaintSmallBall(p, QPointF(18.0, top + 17.5), 3.8, BallColour(3));
}

// A picture of the title strip alone, with the game's three balls at its
// left end, `ballsTop` from the top.
QImage TitleStripWithBalls(int width, int height, double ballsTop, int scale) {
  QImage image = Canvas(width, height, QImage::Format_RGB32, scale);
  QPainter p(&image);
  Smooth(p);
  PaintTitleStrip(p, width, height, QString());
  PaintTitleBalls(p, ballsTop);
  return image;
}

}  // namespace

QImage TitleIcon(int scale) { return TitleStripWithBalls(kTitleIcon.width, kTitleIcon.height, 0, scale); }

namespace {

// How every window background starts: a smooth painter, the title strip
// across the window's width and the game's icon at its left end.
void StartWindowBackground(QPainter& p, int width, int stripHeight, const QString& title, int scale) {
  // Callers go on drawing with this painter and rely on it being smooth from here on. The icon
  // must follow the strip, since it is an opaque picture with its own piece of strip behind the
  // balls.
  Smooth(p);
  PaintTitleStrip(p, width, stripHeight, title);
  p.drawImage(0, 0, TitleIcon(scale));
}

}  // namespace

QImage MainBackground(int scale) {
  QImage image = Backdrop(kMainWindow.width, kMainWindow.height, scale);
  QPainter p(&image);
  StartWindowBackground(p, kMainWindow.width, kTitleStrip.height, QString::fromUtf8(kTitleWithVersion), scale);

  // Left column: score, next balls and the two buttons on one card.
  PaintCard(p, QRectF(28.5, 36.5, 132, 214));
  // Each display under its caption, in a well.
  const auto captionAbove = [](const Rect& r) { return QRectF(r.left, r.top - 22, r.width, 18); };
  // A caption box starts 22 pixels above its display and is 18 high. Of the 4 pixels left between
  // them, the rim of the well takes 3.
  Caption(p, captionAbove(kScore), QCoreApplication::translate("Pictures", "SCORE"), 12, kSoftInk);
  PaintWell(p, ToRectF(kScore), QColor(70, 170, 230, 140));
  Caption(p, captionAbove(kPreview), QCoreApplication::translate("Pictures", "NEXT"), 12, kSoftInk);
  PaintWell(p, ToRectF(kPreview), QColor(120, 150, 200, 120));

  // The board's frame, running off the bottom edge, and the name of the
  // game above it.
  const QRectF frame = ToRectF(kBoard).adjusted(-5.5, -5.5, 6.5, 10.5);
  // The frame's shadow, 3 pixels lower, has to be painted before the frame that covers most of it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRoundedRect(frame.translated(0, 3), 9, 9);
  QLinearGradient rim(frame.topLeft(), frame.bottomRight());
  rim.setColorAt(0, QColor(150, 180, 230));
  rim.setColorAt(1, QColor(50, 70, 120));
  p.setBrush(rim);
  p.setPen(QPen(QColor(10, 16, 30), 1.0));
  p.drawRoundedRect(frame, 9, 9);

  QFont logo = Sans(24, true);
  logo.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  // As a path, the name can be filled with a gradient and given an outline.
  QPainterPath word;
  word.addText(0, 0, logo, QStringLiteral("POMAVERT"));
  // Subtracting the left bound makes the visible edge of the first letter start at 194, whatever
  // blank space the font puts before it. The baseline lands at 50.
  word.translate(194 - word.boundingRect().left(), 50);
  // A wide dark stroke, shifted down a little, is the shadow under the gold letters drawn next.
  p.setPen(QPen(QColor(0, 0, 0, 120), 3.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(word.translated(0, 1.5));
  QLinearGradient gold(QPointF(0, 30), QPointF(0, 52));
  gold.setColorAt(0, QColor(255, 238, 170));
  gold.setColorAt(1, QColor(240, 160, 40));
  p.setPen(QPen(QColor(90, 50, 0), 0.8));
  p.setBrush(gold);
  p.drawPath(word);
  // The eight centres run from 354 to 497.5, and with a radius of 7 the balls have gaps of 6.5
  // between them.
  for (int colour = 1; colour <= 8; ++colour)
    PaintSmallBall(p, QPointF(354 + 20.5 * (colour - 1), 41.5), 7.0, BallColour(colour));
  return image;
}

QImage Face(int scale) {
  // The backdrop needs to reach no further down than the bottom of the face's rectangle, which is
  // then cut out of it.
  const QImage backdrop = Backdrop(kMainWindow.width, kEyes.top + kEyes.height, scale);
  // Copying counts in device pixels, so the layout rectangle is multiplied by the scale: a 150 x
  // 150 area becomes 300 x 300 at scale 2.
  QImage image = backdrop.copy(QRect(ToRect(kEyes).topLeft() * scale, ToRect(kEyes).size() * scale));
  // With this ratio set, the painter below takes scale 1 coordinates.
  image.setDevicePixelRatio(scale);
  QPainter p(&image);
  Smooth(p);
  // A big glossy ball with a friendly face, head tilted a little.
  const QPointF centre(71, 94);
  const double radius = 55;
  p.setPen(Qt::NoPen);
  // The glow reaches 69 pixels from the centre. Its stop at 0.75 lies at 51.75, just inside the
  // ball's edge at 55, so the visible part starts near full strength and fades to nothing.
  QRadialGradient glow(centre, radius + 14);
  glow.setColorAt(0.75, QColor(120, 200, 255, 70));
  glow.setColorAt(1, QColor(120, 200, 255, 0));
  p.setBrush(glow);
  p.drawEllipse(centre, radius + 14, radius + 14);
  const QColor skin = BallColour(2);
  // The light sits to the upper left with a radius of 88. The farthest point of the ball is about
  // 86 away, so the darkest stop is almost reached at the lower right edge.
  QRadialGradient body(centre + QPointF(-20, -24), radius * 1.6);
  body.setColorAt(0, Lighter(skin, 0.65));
  body.setColorAt(0.35, Lighter(skin, 0.1));
  body.setColorAt(0.75, Darker(skin, 0.2));
  body.setColorAt(1, Darker(skin, 0.5));
  p.setPen(QPen(Darker(skin, 0.6), 1.5));
  p.setBrush(body);
  p.drawEllipse(centre, radius, radius);
  // The shift and rotation are for the shine alone; without the matching restore the eyes, brows
  // and mouth would be moved and turned as well.
  p.save();
  p.translate(centre + QPointF(-22, -30));
  p.rotate(-30);
  QLinearGradient shine(QPointF(0, -8), QPointF(0, 8));
  shine.setColorAt(0, QColor(255, 255, 255, 200));
  shine.setColorAt(1, QColor(255, 255, 255, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(QPointF(0, 0), 17, 8);
  p.restore();

  // Eye whites with a dark rim, brows, cheeks and a smile. The pupil's
  // corner moves up to 8 pixels around the eye's centre and the pupil
  // reaches 4 pixels right and down of its corner, so the white is centred
  // 1.5 pixels right and down of the eye's centre.
  for (const Point& centre : {kLeftEyeCentre, kRightEyeCentre}) {
    // Inside this loop centre is the eye's point from the layout and hides the ball's centre
    // above. A point at (52, 81) would put the white round (53.5, 82.5).
    const QPointF eye = QPointF(centre.x, centre.y) + QPointF(1.5, 1.5);
    QRadialGradient white(eye + QPointF(-3, -4), 18);
    white.setColorAt(0, QColor(255, 255, 255));
    white.setColorAt(1, QColor(214, 224, 236));
    p.setPen(QPen(QColor(24, 40, 70), 2.0));
    p.setBrush(white);
    p.drawEllipse(eye, 13.5, 14.5);
  }
  p.setPen(QPen(QColor(24, 40, 70), 3.2, Qt::SolidLine, Qt::RoundCap));
  // The tilt of the head comes from several places that must change together: the right brow and
  // cheek sit higher than the left ones, and the mouth is turned by -10 degrees.
  p.drawLine(QPointF(41, 63), QPointF(62, 58));
  p.drawLine(QPointF(80, 53), QPointF(101, 51));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 120, 140, 90));
  p.drawEllipse(QPointF(40, 105), 8, 5);
  p.drawEllipse(QPointF(108, 97), 8, 5);
  p.save();
  p.translate(76, 104);
  p.rotate(-10);
  QPainterPath smile;
  smile.moveTo(-14, -2);
  // The first curve is the lower lip from left to right and the second the upper lip back again.
  // In the middle they pass through y 7 and 3.25, which leaves an open mouth 3.75 high.
  smile.cubicTo(-8, 10, 8, 10, 14, -2);
  smile.cubicTo(8, 5, -8, 5, -14, -2);
  p.setPen(QPen(QColor(24, 40, 70), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(150, 40, 60));
  p.drawPath(smile);
  p.restore();
  return image;
}

// Smoothing is left out here, as the picture is made of whole pixels. It has no alpha, so the
// corners are softened by painting them in an opaque grey.
QImage Pupil(int scale) {
  QImage image = Canvas(kPupilSize, kPupilSize, QImage::Format_RGB32, scale);
  image.fill(QColor(20, 28, 48));
  QPainter p(&image);
  const QColor soft(120, 130, 150);
  // The last row and column: at a size of 4 the corner pixels lie at 0 and 3.
  const double far = kPupilSize - 1;
  for (const QPointF corner : {QPointF(0, 0), QPointF(far, 0), QPointF(0, far), QPointF(far, far)})
    p.fillRect(QRectF(corner, QSizeF(1, 1)), soft);
  p.fillRect(QRectF(1, 1, 1, 1), QColor(90, 110, 150));
  return image;
}

namespace {

void PaintSpotBox(QPainter& p, int x, int y) {
  // The box covers 4.5 to 24.5 across and 4.5 to 23.5 down from the spot's corner. The half pixel
  // offsets keep its outline on whole pixels.
  const QRectF box(x + 4.5, y + 4.5, 20, 19);
  p.setPen(QPen(QColor(8, 12, 24), 1.0));
  p.setBrush(QColor(14, 20, 38));
  p.drawRoundedRect(box, 4, 4);
  p.setPen(QPen(QColor(120, 160, 230, 160), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 3, 3);
}

QImage FlatPanel(int width, int height, int scale) {
  QImage image = Canvas(width, height, QImage::Format_RGB32, scale);
  // Pictures made from this share one opaque colour, so a small one such as Tick can lie on the
  // options panel without a visible edge.
  image.fill(PanelTone());
  return image;
}

}  // namespace

QImage OptionsPanel(int scale) {
  const int width = kOptions.width;
  QImage image = FlatPanel(width, kOptions.height, scale);
  QPainter p(&image);
  Smooth(p);
  QLinearGradient header(QPointF(0, 0), QPointF(0, 34));
  header.setColorAt(0, QColor(58, 80, 132));
  // Ending in the panel's own tone lets the header melt into the panel with no edge at 34.
  header.setColorAt(1, PanelTone());
  p.fillRect(QRectF(0, 0, width, 34), header);
  p.setPen(QPen(QColor(110, 150, 220), 1.0));
  p.setBrush(Qt::NoBrush);
  // Inset by half a pixel, the frame fills the outermost pixels of the panel instead of being half
  // cut off.
  p.drawRect(QRectF(0.5, 0.5, width - 1, kOptions.height - 1));
  Caption(p, QRectF(0, 4, width, 26), QCoreApplication::translate("Pictures", "Options"), 17, kAccent, Qt::AlignCenter);

  // Each row's name on the left of its spots, the level's number above its spot.
  const auto rowName = [](const Rect& spot) { return QRectF(12, spot.top, 60, 28); };
  // Just the top of the spot is used: the descriptions start at 110 in both rows, wherever the
  // spot stands.
  const auto besideSpot = [](const Rect& spot) { return QRectF(110, spot.top, 200, 28); };
  Caption(p, rowName(LevelSpot(0)), QCoreApplication::translate("Pictures", "Level"), 13, kInk);
  for (int i = 0; i < 5; ++i) {
    const Rect spot = LevelSpot(i);
    // LevelSpot counts from 0 while the labels run from 1 to 5. The label's box ends one pixel
    // above the spot.
    Caption(p, QRectF(spot.left, spot.top - 19, spot.width, 18), QString::number(i + 1), 12, kSoftInk,
            Qt::AlignCenter);
    PaintSpotBox(p, spot.left, spot.top);
  }
  const Rect music = MusicSpot(0);
  Caption(p, rowName(music), QCoreApplication::translate("Pictures", "Music"), 13, kInk);
  PaintSpotBox(p, music.left, music.top);
  Caption(p, besideSpot(music), QCoreApplication::translate("Pictures", "Background music"), 12, kSoftInk,
          Qt::AlignLeft | Qt::AlignVCenter, false);
  const Rect sound = MusicSpot(1);
  Caption(p, rowName(sound), QCoreApplication::translate("Pictures", "Sound"), 13, kInk);
  PaintSpotBox(p, sound.left, sound.top);
  Caption(p, besideSpot(sound), QCoreApplication::translate("Pictures", "Sound effects"), 12, kSoftInk,
          Qt::AlignLeft | Qt::AlignVCenter, false);

  p.setPen(QPen(QColor(100, 136, 200, 110), 1.0));
  // This line and the one at 225.5 enclose the two links and leave 12 pixels free on either side
  // of a panel 324 wide.
  p.drawLine(QPointF(12, 183.5), QPointF(312, 183.5));
  Underlined(p, ToRectF(kHomePageLink), QCoreApplication::translate("Pictures", "Home page"));
  Underlined(p, ToRectF(kSupportMailLink), QCoreApplication::translate("Pictures", "Support mail"));
  p.setPen(QPen(QColor(100, 136, 200, 110), 1.0));
  p.drawLine(QPointF(12, 225.5), QPointF(312, 225.5));
  return image;
}

QImage Tick(int scale) {
  QImage image = FlatPanel(kSpotWidth, kSpotHeight, scale);
  QPainter p(&image);
  Smooth(p);
  // The same box as on the panel, at the origin, so the picture replaces an empty spot exactly.
  PaintSpotBox(p, 0, 0);
  QPainterPath check;
  check.moveTo(8.5, 14.5);
  check.lineTo(13, 19.5);
  check.lineTo(23.5, 6.5);
  p.setPen(QPen(QColor(0, 40, 0, 160), 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // PaintSpotBox leaves the brush switched off, and this open path depends on it: with a brush,
  // drawPath would also fill the bend of the tick. The dark, wider stroke gives the green one an
  // edge.
  p.drawPath(check.translated(0, 0.8));
  p.setPen(QPen(QColor(120, 236, 110), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(check);
  return image;
}

QImage DialogTop(int scale) {
  // The balls are lowered by 4 because this strip is taller than the icon: (33 - 25) / 2 = 4
  // centres them as in TitleIcon.
  QImage image = TitleStripWithBalls(kDialogTitle.width, kDialogTitle.height, 4, scale);
  QPainter p(&image);
  Smooth(p);
  // The strip was painted without a title, so the name is added here, in the place and style
  // PaintTitleStrip would use.
  ShadowedText(p, QRectF(32, 0, 240, 33), QStringLiteral("Pomavert"), Sans(13), kInk,
               Qt::AlignLeft | Qt::AlignVCenter);
  return image;
}

namespace {

QImage Page(int width, int height, int scale) {
  QImage image = FlatPanel(width, height, scale);
  QPainter p(&image);
  QLinearGradient fade(QPointF(0, 0), QPointF(0, height));
  fade.setColorAt(0, QColor(255, 255, 255, 14));
  fade.setColorAt(1, QColor(0, 0, 0, 30));
  p.fillRect(QRectF(0, 0, width, height), fade);
  p.setPen(QPen(QColor(110, 150, 220), 1.0));
  // The sides and the bottom get an edge line, but the top stays open; MessageBack and TopListBack
  // paint their title strip over it.
  p.drawLine(QPointF(0.5, 0), QPointF(0.5, height));
  p.drawLine(QPointF(width - 0.5, 0), QPointF(width - 0.5, height));
  p.drawLine(QPointF(0, height - 0.5), QPointF(width, height - 0.5));
  return image;
}

}  // namespace

QImage DialogNamePage(int scale) {
  QImage image = Page(kDialogPage.width, kDialogPage.height, scale);
  QPainter p(&image);
  Smooth(p);
  // The caption boxes are 305 wide, the full width of the page, so that centred text sits in its
  // middle. A change to the page's width has to be repeated in them.
  Caption(p, QRectF(0, 6, 305, 24), QCoreApplication::translate("Pictures", "A new high score!"), 16, kAccent,
          Qt::AlignCenter);
  Caption(p, QRectF(0, 36, 305, 22), QCoreApplication::translate("Pictures", "Please enter your name:"), 12, kInk,
          Qt::AlignCenter);
  // Gold marks a field to type in, here and round the address box; the progress bar has a blue rim
  // instead.
  PaintWell(p, ToRectF(kNameBox), QColor(255, 204, 92, 150));
  // With word wrap the sentence can break inside the 30 pixel high box when it is wider than the
  // page.
  Caption(p, QRectF(0, 96, 305, 30),
          QCoreApplication::translate("Pictures", "Your result goes into the high score table of this level."), 10.5,
          kSoftInk, Qt::AlignCenter | Qt::TextWordWrap, false);
  return image;
}

QImage DialogUploadPage(int scale) {
  QImage image = Page(kDialogPage.width, kDialogPage.height, scale);
  QPainter p(&image);
  Smooth(p);
  Caption(p, QRectF(0, 8, 305, 22), QCoreApplication::translate("Pictures", "Your e-mail or web address:"), 12, kInk,
          Qt::AlignCenter);
  PaintWell(p, ToRectF(kAddressBox), QColor(255, 204, 92, 150));
  Caption(p, QRectF(0, 62, 305, 20), QCoreApplication::translate("Pictures", "Sending scores"), 12, kInk,
          Qt::AlignCenter);
  PaintWell(p, ToRectF(kProgressBar), QColor(120, 160, 230, 150));
  Caption(p, QRectF(0, 108, 305, 24),
          QCoreApplication::translate("Pictures", "New high scores go to the online list."), 10.5, kSoftInk,
          Qt::AlignCenter, false);
  return image;
}

QImage MessageBack(int scale) {
  QImage image = Page(kMessageBox.width, kMessageBox.height, scale);
  QPainter p(&image);
  // This comes after Page so that the strip covers the upper ends of its side lines. It also makes
  // the painter smooth for the line below.
  StartWindowBackground(p, kMessageBox.width, kMessageTitle.height, QStringLiteral("Pomavert"), scale);
  p.setPen(QPen(QColor(100, 136, 200, 90), 1.0));
  p.drawLine(QPointF(16, 111.5), QPointF(274, 111.5));
  return image;
}

QImage TopListBack(int scale) {
  QImage image = Page(kTopListWindow.width, kTopListWindow.height, scale);
  QPainter p(&image);
  StartWindowBackground(p, kTopListWindow.width, kTopListTitle.height,
                        QCoreApplication::translate("Pictures", "High Scores"), scale);
  // Its own entry: beside the level buttons there is less room than on the
  // options panel, and some languages need a shorter word here.
  Caption(p, QRectF(8, 32, 46, 26), QCoreApplication::translate("Pictures", "Level", "beside the level buttons"), 12,
          kInk);
  Caption(p, QRectF(8, 64, 116, 20), QCoreApplication::translate("Pictures", "Best of eight"), 10.5, kSoftInk,
          Qt::AlignLeft | Qt::AlignVCenter, false);
  // The well is drawn last and fills the list's whole area with its dark tone, so a caption
  // reaching into it would be covered.
  PaintWell(p, ToRectF(kTopListPage), QColor(120, 160, 230, 150));
  return image;
}

QImage LinkCursor(int scale) {
  QImage image = Transparent(32, 32, scale);
  QPainter p(&image);
  Smooth(p);
  QPainterPath hand;
  // The hot spot (9, 2) lies in this fingertip, which spans 7 to 12 across and starts at 1.5.
  // Moving the finger means moving the hot spot too.
  hand.addRoundedRect(QRectF(7, 1.5, 5, 17), 2.5, 2.5);     // index finger
  hand.addRoundedRect(QRectF(11.5, 9.5, 5, 10), 2.5, 2.5);  // middle
  hand.addRoundedRect(QRectF(16, 10.5, 5, 10), 2.5, 2.5);   // ring
  hand.addRoundedRect(QRectF(20.5, 12, 4.5, 9), 2.2, 2.2);  // little
  hand.addRoundedRect(QRectF(7, 14, 18, 14), 5, 5);         // palm
  QPainterPath thumb;
  thumb.moveTo(8, 22);
  thumb.lineTo(3, 16.5);
  thumb.cubicTo(1.5, 14.5, 4, 12.5, 5.8, 14);
  thumb.lineTo(9, 17);
  thumb.closeSubpath();
  hand.addPath(thumb);
  // The parts overlap, and the default odd-even rule would leave holes where two of them meet. The
  // rule must be set before simplified, which uses it to merge the parts into one outline;
  // otherwise the pen would trace the lines inside the hand.
  hand.setFillRule(Qt::WindingFill);
  hand = hand.simplified();
  p.setPen(QPen(QColor(0, 0, 0), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 255, 255));
  p.drawPath(hand);
  return image;
}

}  // namespace pomavert::art
