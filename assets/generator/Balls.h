// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

namespace pomavert::art {

// The eight ball colours, index 1..8 (Okabe-Ito 1..7 and charcoal).
QColor BallColour(int colour);

// Where and how big a ball stands in its 36 x 36 cell.
struct BallPose {
  double cx = 18, cy = 19;  // centre
  double rx = 14.5, ry = 14.5;
  double shadow = 1.0;  // 0 hides the ground shadow, 1 is the shadow at rest
};

// One sprite cell of a cell code (1..8, 11..18, 20, 21), painted on a
// transparent 36 x 36 canvas in the given pose.
QImage PaintSprite(int code, const BallPose& pose, int scale);

// Pictures at `scale` (1 or 2) device pixels a pixel; sizes at scale 1.

// The ball sheet: 216 x 396, 11 rows of 6 frames on the sprite key.
QImage BallSheet(int scale);

// The disappear strip of a code: 17 frames, 612 x 36, on the sprite key.
QImage DisappearStrip(int code, int scale);

// The blast strip: 11 frames, 396 x 36, on the sprite key.
QImage BlastStrip(int scale);

}  // namespace pomavert::art
