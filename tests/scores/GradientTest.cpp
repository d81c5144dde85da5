// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scores/Gradient.h"

namespace pomavert {
namespace {

constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(Gradient, BlendColorsOfTheProgressBar) {
  EXPECT_EQ(BlendColors(GradientStart, GradientEnd, 164, 0), 0xFFC0C0);
  EXPECT_EQ(BlendColors(GradientStart, GradientEnd, 164, 165), 0xC00000);
  // Blue 255 - 31.5 = 223.5 goes to the even 224.
  EXPECT_EQ(BlendColors(GradientStart, GradientEnd, 164, 82), Rgb(96, 96, 224));
  EXPECT_EQ(BlendColors(GradientStart, GradientEnd, 164, 164), Rgb(0, 0, 192));
}

TEST(Gradient, BlendColorsEdges) {
  // Fewer than two steps count as two: half of 255 is 127.5, which goes to 128.
  EXPECT_EQ(BlendColors(0, Rgb(255, 0, 0), 1, 1), Rgb(128, 0, 0));
  EXPECT_EQ(BlendColors(0, Rgb(255, 0, 0), 0, 3), Rgb(255, 0, 0));
  // Past the end the channels keep going.
  EXPECT_EQ(BlendColors(Rgb(0, 0, 0), Rgb(100, 0, 0), 100, 150), Rgb(150, 0, 0));
}

TEST(Gradient, ColumnsDrawnPerStep) {
  struct Case {
    int step, lastColumn, visible;
  };
  for (const Case c : {Case{0, 0, 1}, Case{1, 7, 8}, Case{2, 15, 16}, Case{11, 82, 83}, Case{21, 157, 158},
                       Case{22, 164, 165}, Case{50, 373, 165}}) {
    EXPECT_EQ(GradientLastColumn(165, c.step), c.lastColumn) << c.step;
    EXPECT_EQ(GradientVisibleColumns(165, c.step), c.visible) << c.step;
  }
}

}  // namespace
}  // namespace pomavert
