// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/Art.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cstdlib>

namespace pomavert::art {

// Supplies what the picture painters share: colour mixes, canvases, flattening onto a key colour
// and text fitted to a box. A picture is painted on a transparent canvas, then Flatten has OntoKey
// turn each pixel into the key or an opaque colour. ShadowedText takes its font from FittingFont
// and notes failures in a list that lasts as long as the program and grows with each one. Mix
// holds t to 0..1 and rounds each channel, alpha included, so 0 gives `a` and 1 gives `b`.
QColor Mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

// The white carries the colour's own alpha, so the mix changes the tone and not the opacity;
// Darker does the same with black.
QColor Lighter(const QColor& c, double t) { return Mix(c, QColor(255, 255, 255, c.alpha()), t); }
QColor Darker(const QColor& c, double t) { return Mix(c, QColor(0, 0, 0, c.alpha()), t); }

// The pixels are not set here: a caller has to fill the canvas before painting on it, as
// Transparent does.
QImage Canvas(int width, int height, QImage::Format format, int scale) {
  QImage image(width * scale, height * scale, format);
  image.setDevicePixelRatio(scale);
  return image;
}

QImage Transparent(int width, int height, int scale) {
  QImage image = Canvas(width, height, QImage::Format_ARGB32_Premultiplied, scale);
  image.fill(Qt::transparent);
  return image;
}

void Smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

// Near means that all three channels differ by at most 11; one channel further away is enough to
// tell the colours apart.
bool NearKey(const QColor& c, const QColor& key) {
  return std::abs(c.red() - key.red()) < 12 && std::abs(c.green() - key.green()) < 12 &&
         std::abs(c.blue() - key.blue()) < 12;
}

}  // namespace

QImage OntoKey(const QImage& painted, const KeyedBackground& onto,
               const std::function<QColor(const QColor&)>& keepOffKey) {
  // Plain ARGB32 undoes premultiplied colours, so the mix below weighs each colour by its alpha
  // only once.
  const QImage source = painted.convertToFormat(QImage::Format_ARGB32);
  QImage out(source.size(), QImage::Format_RGB32);
  out.setDevicePixelRatio(painted.devicePixelRatio());
  // Runs over device pixels, so a canvas at scale 2 has four times as many to visit.
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QColor c = QColor::fromRgba(source.pixel(x, y));
      if (c.alpha() < onto.clearBelow) {
        out.setPixel(x, y, onto.key.rgb());
        continue;
      }
      const QColor over = Mix(onto.behind, QColor(c.red(), c.green(), c.blue()), c.alphaF());
      out.setPixel(x, y, keepOffKey(over).rgb());
    }
  }
  return out;
}

QImage Flatten(const QImage& painted, const QColor& key, const QColor& edgeTone) {
  return OntoKey(painted, {key, edgeTone, 24}, [&key, &edgeTone](QColor over) {
    // Half way to the edge tone is usually enough: the sprite key (128, 128, 64) itself goes to
    // (170, 174, 147) with kTileEdge. The fixed shift after it serves an edge tone that lies close
    // to the key.
    if (NearKey(over, key)) over = Mix(over, edgeTone, 0.5);
    if (NearKey(over, key)) over = QColor(key.red() + 24, key.green() + 24, key.blue() + 40);
    return over;
  });
}

QFont Sans(double pixelSize, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(static_cast<int>(pixelSize + 0.5));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont NarrowOf(const QFont& font) {
  QFont narrow(font);
  narrow.setFamilies({QStringLiteral("Liberation Sans Narrow")});
  return narrow;
}

// Three quarters, rounded, but at least 9 and never above the size asked for: 16 gives 12, 10
// gives 9, and 8 stays 8.
int SmallestLegibleSize(int pixelSize) {
  return std::min(pixelSize, std::max(kSmallestLegiblePixels, (pixelSize * 3 + 2) / 4));
}

QStringList& WordsThatDoNotFit() {
  static QStringList words;
  return words;
}

namespace {

QRectF Needed(const QRectF& box, const QString& text, const QFont& font, int flags) {
  return QFontMetricsF(font).boundingRect(box, flags, text);
}

// Half a pixel of slack: the antialiased edge of a letter may touch the box.
bool Fits(const QRectF& needed, const QRectF& box) {
  return needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5;
}

}  // namespace

// The narrow face is tried before the next smaller size, so narrow at 16 wins over regular at 15.
// The font must be sized in pixels, as Sans does it.
std::optional<QFont> FittingFont(const QRectF& box, const QString& text, const QFont& font, int flags) {
  const int size = font.pixelSize();
  for (int pixels = size; pixels >= SmallestLegibleSize(size); --pixels) {
    QFont tried(font);
    tried.setPixelSize(pixels);
    if (Fits(Needed(box, text, tried, flags), box)) return tried;
    tried = NarrowOf(tried);
    if (Fits(Needed(box, text, tried, flags), box)) return tried;
  }
  return std::nullopt;
}

void ShadowedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& colour, int flags, double shadow) {
  const std::optional<QFont> fitting = FittingFont(box, text, font, flags);
  QFont painted = fitting.value_or(NarrowOf(font));
  if (!fitting) {
    // Painted all the same, in the narrow face at the smallest legible
    // size, and noted for the check of every language's words.
    painted.setPixelSize(SmallestLegibleSize(font.pixelSize()));
    const QRectF needed = Needed(box, text, painted, flags);
    WordsThatDoNotFit() << QStringLiteral("\"%1\" needs %2 x %3 pixels in a box of %4 x %5, even in the narrow face at %6 pixels")
                               .arg(text)
                               .arg(needed.width(), 0, 'f', 1)
                               .arg(needed.height(), 0, 'f', 1)
                               .arg(box.width())
                               .arg(box.height())
                               .arg(painted.pixelSize());
  }
  painter.save();
  painter.setFont(painted);
  // The shadow goes first, so the text lies on top of it; a shadow of 0 leaves it out.
  if (shadow > 0) {
    painter.setPen(QColor(0, 0, 0, 150));
    painter.drawText(box.translated(0, shadow), flags, text);
  }
  painter.setPen(colour);
  painter.drawText(box, flags, text);
  painter.restore();
}

}  // namespace pomavert::art
