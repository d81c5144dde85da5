// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "mainwindow/EyeGeometry.h"

namespace pomavert {
namespace {

struct EyeCase {
  int dx, dy;
  QPoint pupil;
};

class LeftEyePupil : public ::testing::TestWithParam<EyeCase> {};

TEST_P(LeftEyePupil, FollowsThePointer) {
  const EyeCase& c = GetParam();
  EXPECT_EQ(PupilPosition(kLeftEye, c.dx, c.dy), c.pupil) << c.dx << "," << c.dy;
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, LeftEyePupil,
    ::testing::Values(EyeCase{0, 0, {50, 79}},       // on the centre: at rest
                      EyeCase{3, 0, {53, 79}},       // near: under the pointer
                      EyeCase{5, 3, {55, 82}},       // d = 5.83
                      EyeCase{4, 2, {54, 81}},       // d = 4.47
                      EyeCase{6, 0, {60, 81}},       // d = 6: the far rule, from the centre
                      EyeCase{100, 0, {60, 81}},     //
                      EyeCase{0, -100, {52, 73}},    //
                      EyeCase{-100, -100, {46, 75}},  // 8 dx / d = -5.657
                      EyeCase{2, 12, {53, 89}}));    // 1.315 and 7.89

TEST(RightEye, RestsOnItsOwnCentreAndLooksFromIt) {
  EXPECT_EQ(PupilPosition(kRightEye, 0, 0), QPoint(88, 72));
  EXPECT_EQ(PupilPosition(kRightEye, -100, 0), QPoint(82, 74));
}

TEST(PupilFollowing, MeasuresFromTheEyeCentreOnTheScreen) {
  const QPoint face(300, 200);
  // The pointer far to the left of the screen, level with the left eye.
  EXPECT_EQ(PupilFollowing(kLeftEye, face, QPoint(0, 281)), QPoint(44, 81));
  EXPECT_EQ(PupilFollowing(kLeftEye, face, QPoint(352, 281)), QPoint(50, 79));
}

}  // namespace
}  // namespace pomavert
