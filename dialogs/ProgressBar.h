// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pomavert {

class PictureSurface;

// The upload's progress bar is a picture with a sunken two-pixel rim; the
// bar is drawn inside it.
inline constexpr int kProgressRim = 2;

// Clears the picture to its light grey and draws its rim.
void ClearProgressBar(PictureSurface& pic);

// Draws the bar of `pic` up to `step` from its left edge: columns 0 to
// GradientLastColumn of the inside, each a vertical line of the colour
// BlendColors gives from GradientStart to GradientEnd. Full at step 22.
void DrawGradient(PictureSurface& pic, int step);

}  // namespace pomavert
