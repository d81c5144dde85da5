// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace pomavert::art {

// Writes a 24-bit Windows bitmap (BITMAPINFOHEADER, bottom-up rows padded
// to four bytes), the format the game's picture files use.
bool WriteBitmap24(const QImage& image, const QString& path);

// Writes a PNG, creating the folder when needed.
bool WritePng(const QImage& image, const QString& path);

}  // namespace pomavert::art
