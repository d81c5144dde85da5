// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/Gradient.h"

#include <algorithm>

#include "platform/Rounding.h"

namespace pomavert {
namespace {

int Channel(std::int32_t colour, int shift) { return (colour >> shift) & 0xFF; }

// One channel at `pos`: the step is kept in single precision, as the bar
// always was drawn.
long long BlendChannel(int from, int to, std::int32_t steps, std::int16_t pos) {
  const float step = static_cast<float>(static_cast<double>(to - from) / steps);
  const float offset = static_cast<float>(pos) * step;
  return RoundHalfEven(static_cast<double>(from) + static_cast<double>(offset));
}

}  // namespace

std::int32_t BlendColors(std::int32_t lColor1, std::int32_t lColor2, std::int32_t lSteps,
                         std::int16_t pos) {
  // Raised before the end test, so lSteps 0 ends at pos 3 and no channel divides by zero.
  if (lSteps < 2) lSteps = 2;
  if (pos == 0) return lColor1;
  // The step divides by lSteps, so lColor2 is already reached at pos lSteps; computing one further
  // would overshoot it.
  if (pos == lSteps + 1) return lColor2;
  const long long red = BlendChannel(Channel(lColor1, 0), Channel(lColor2, 0), lSteps, pos);
  const long long green = BlendChannel(Channel(lColor1, 8), Channel(lColor2, 8), lSteps, pos);
  const long long blue = BlendChannel(Channel(lColor1, 16), Channel(lColor2, 16), lSteps, pos);
  return static_cast<std::int32_t>(red + 256 * green + 65536 * blue);
}

int GradientLastColumn(int innerWidth, int step) {
  // Width 100 at step 11 gives 99 x 11 / 22 = 49.5, which rounds to the even 50.
  return static_cast<int>(RoundHalfEven(static_cast<double>(innerWidth - 1) * step / kGradientFullStep));
}

int GradientVisibleColumns(int innerWidth, int step) {
  // The + 1 turns a column into a count, so step 0 still shows one column. The inner max keeps the
  // clamp's bounds in order for a negative width.
  return std::clamp(GradientLastColumn(innerWidth, step) + 1, 0, std::max(innerWidth, 0));
}

}  // namespace pomavert
