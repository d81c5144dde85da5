// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace pomavert {

// Colours are colour words: red in bits 0..7, green 8..15, blue 16..23.
inline constexpr std::int32_t GradientStart = 0xFFC0C0;  // red 192, green 192, blue 255
inline constexpr std::int32_t GradientEnd = 0xC00000;    // red 0, green 0, blue 192

// The colour at `pos` of a blend from lColor1 to lColor2 in lSteps steps
// (at least 2): lColor1 at 0, lColor2 at lSteps + 1, each channel rounded
// half to even in between; past the end the channels keep going.
std::int32_t BlendColors(std::int32_t lColor1, std::int32_t lColor2, std::int32_t lSteps,
                         std::int16_t pos);

// The progress bar is full at this step.
inline constexpr int kGradientFullStep = 22;

// The last column x drawn at `step` on a bar of `innerWidth` pixels:
// round-half-even((W - 1) x step / 22). Columns 0..x are drawn; the ones past
// the right edge fall off the bar.
int GradientLastColumn(int innerWidth, int step);
// How many columns of the bar show colour at `step` (clipped to the bar).
int GradientVisibleColumns(int innerWidth, int step);

}  // namespace pomavert
