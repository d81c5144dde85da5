// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace pomavert::test {

inline const QRgb kSpriteKey = qRgb(128, 128, 64);
inline const QRgb kSkinKey = qRgb(0, 0, 255);

QString InstallPath(const QString& relative);  // inside the build's installation
QImage InstalledImage(const QString& relative);
QImage BuiltInPicture(const QString& name);  // as ARGB, from the pack or ":/pictures/<name>"

// The largest difference of one channel between two colours.
int ChannelDistance(QRgb a, QRgb b);
int Luma(QRgb c);

// Pixels of `area` in `image` that are not `key`.
int CountNotKey(const QImage& image, const QRect& area, QRgb key);
// The average colour of the pixels of `area` that are not `key`.
QRgb AverageNotKey(const QImage& image, const QRect& area, QRgb key);
// The pixels that differ between two areas of the same size.
int CountDifferent(const QImage& a, const QRect& areaA, const QImage& b, const QRect& areaB);

}  // namespace pomavert::test
