// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace pomavert::art {

// At `scale` (1 or 2) device pixels a pixel; sizes at scale 1.
QImage Tiles(int scale);        // 72 x 36: tile 0, tile 1
QImage BlockedCell(int scale);  // 36 x 36
QImage PreviewBack(int scale);  // 108 x 36: tile 0, 1, 0
QImage Digits(int scale);       // 210 x 26 on the score display's colour

}  // namespace pomavert::art
