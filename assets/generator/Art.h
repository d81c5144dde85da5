// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pomavert::art {

// The see-through colour of every ball sprite and strip.
inline const QColor kSpriteKey(128, 128, 64);
// The see-through colour of every button skin.
inline const QColor kSkinKey(0, 0, 255);

// The two board tiles and the tone that sprite edges are blended toward,
// so no olive fringe ever shows on the board.
inline const QColor kTile0(222, 228, 236);
inline const QColor kTile1(201, 210, 223);
inline const QColor kTileEdge(211, 219, 230);

// The score display's background.
inline const QColor kScoreBack(0, 88, 131);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Lighter(const QColor& c, double t);  // t toward white
QColor Darker(const QColor& c, double t);   // t toward black

// Every picture is painted twice: at the window's own pixels (scale 1) and
// at twice that (scale 2), for screens with two device pixels to a pixel.
// A canvas of width x height window pixels at `scale` device pixels each:
// a painter on it draws in window pixels, so one painting serves both.
QImage Canvas(int width, int height, QImage::Format format, int scale);
// A transparent ARGB canvas to paint on.
QImage Transparent(int width, int height, int scale);
void Smooth(QPainter& painter);

// What a painted picture is made opaque on: pixels whose alpha is below
// `clearBelow` become the see-through `key`, the others are composed over
// `behind`.
struct KeyedBackground {
  QColor key;
  QColor behind;
  int clearBelow;
};
// Makes a painted ARGB picture opaque on `onto`; `keepOffKey` moves a
// composed pixel that came out too near the key, so a masked copy never
// drops it.
QImage OntoKey(const QImage& painted, const KeyedBackground& onto,
               const std::function<QColor(const QColor&)>& keepOffKey);

// Flattens a painted ARGB picture onto a key background: clear pixels
// become the key, every other pixel is composed over `edgeTone` and is
// kept well away from the key, so a masked copy never drops or fringes it.
QImage Flatten(const QImage& painted, const QColor& key, const QColor& edgeTone);

// Liberation Sans, the game's face (Arial metrics).
QFont Sans(double pixelSize, bool bold = true);

// The same face, narrow: Liberation Sans Narrow.
QFont NarrowOf(const QFont& font);

// No painted word gets smaller than this, nor below three quarters of the
// size its place was drawn for.
inline constexpr int kSmallestLegiblePixels = 9;
int SmallestLegibleSize(int pixelSize);

// The face `text` is painted in so that it fits `box` whole: `font` itself
// when it fits, else the largest size down to the smallest legible one at
// which it fits, in the game's face or, at that size, its narrow face;
// nothing when even that does not fit.
std::optional<QFont> FittingFont(const QRectF& box, const QString& text, const QFont& font, int flags);

// Text with a soft dark shadow, centred in `box`, in FittingFont(). Text
// that does not fit the box even so is painted all the same and noted in
// WordsThatDoNotFit().
void ShadowedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& colour, int flags = Qt::AlignCenter, double shadow = 1.0);

// Every text painted so far that runs out of its box at the smallest legible
// size, described for the person who has to give it more room.
QStringList& WordsThatDoNotFit();

}  // namespace pomavert::art
