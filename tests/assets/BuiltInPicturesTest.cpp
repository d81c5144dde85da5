// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures built into the program, as the windows get them: the plain
// ones from the pack, the doubled ones from the resources.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/assets/PictureChecks.h"

namespace pomavert::test {
namespace {

// Checks the built-in pictures first by size, then by the pixels that drawing relies on: ground
// colours, frame and tile positions, and transparency. Several tests compare pictures with one
// another instead of with fixed values, so repainting a background means repainting the pieces
// laid on it. Each test loads what it needs, so they can run in any order. Comparisons with a
// ground colour mask off the alpha byte.
struct Sized {
  const char* name;
  int width;
  int height;
};

TEST(BuiltInPictures, HaveTheirSizes) {
  const Sized table[] = {
      {"blast.png", 396, 36},       {"disappear.png", 612, 36},   {"back.png", 72, 36},
      {"nomove.png", 36, 36},       {"digits.png", 210, 26},      {"next.png", 108, 36},
      {"main.png", 530, 390},       {"options.png", 324, 324},    {"tick.png", 29, 28},
      {"face.png", 150, 150},       {"pupil.png", 4, 4},          {"title.png", 26, 25},
      {"dialog_top.png", 305, 33},  {"dialog_name.png", 305, 187}, {"dialog_upload.png", 305, 187},
      {"msg.png", 290, 160},        {"toplist.png", 390, 300},    {"icon.png", 64, 64},
      {"cursor_link.png", 32, 32},
  };
  for (const Sized& picture : table) {
    const QImage image = BuiltInPicture(picture.name);
    // A missing picture ends the test, while a wrong size is reported and the rest of the table is
    // still checked.
    ASSERT_FALSE(image.isNull()) << picture.name;
    EXPECT_EQ(image.size(), QSize(picture.width, picture.height)) << picture.name;
  }
}

TEST(BuiltInPictures, BlastStripBurstsOverElevenFramesOnTheKey) {
  const QImage blast = BuiltInPicture("blast.png");
  EXPECT_EQ(blast.pixel(0, 0) & 0xFFFFFF, kSpriteKey & 0xFFFFFF);
  int biggest = 0;
  int biggestFrame = 0;
  for (int frame = 1; frame <= 11; ++frame) {
    // Frames count from 1 and are 36 pixels wide, so frame 3 starts at x = 72 and frame 11 ends
    // the 396-pixel strip.
    const int drawn = CountNotKey(blast, QRect(36 * (frame - 1), 0, 36, 36), kSpriteKey);
    EXPECT_GT(drawn, 20) << "frame " << frame;
    // The strict comparison keeps the earliest frame when two are equally big. The checks below
    // then want the peak in frames 3 to 9.
    if (drawn > biggest) biggest = drawn, biggestFrame = frame;
  }
  EXPECT_GT(biggestFrame, 2) << "the burst grows before it fades";
  EXPECT_LT(biggestFrame, 10);
  // x = 360 is frame 11, which must have less than half the drawn pixels of the biggest frame.
  EXPECT_LT(CountNotKey(blast, QRect(360, 0, 36, 36), kSpriteKey), biggest / 2);
}

// The board's disappear strip is the installation's strip of colour 1.
TEST(BuiltInPictures, DisappearStripIsTheInstalledStripOfColourOne) {
  const QImage strip = BuiltInPicture("disappear.png");
  const QImage installed = InstalledImage("Image/ball1.bmp");
  // The sizes must agree first, because the count below covers both whole pictures.
  ASSERT_EQ(strip.size(), installed.size());
  EXPECT_EQ(CountDifferent(strip, strip.rect(), installed, installed.rect()), 0);
}

TEST(BuiltInPictures, DigitStripHoldsTenDifferentDigitsOnTheDisplayColour) {
  const QImage digits = BuiltInPicture("digits.png");
  const QRgb display = qRgb(0, 88, 131);
  EXPECT_EQ(digits.pixel(0, 0) & 0xFFFFFF, display & 0xFFFFFF);
  for (int d = 0; d <= 9; ++d) {
    // Ten slots of 21 pixels fill the 210-pixel strip: digit 3 covers x = 63 to 83.
    const QRect slot(21 * d, 0, 21, 26);
    EXPECT_EQ(digits.pixel(slot.left(), 25) & 0xFFFFFF, display & 0xFFFFFF) << d;
    EXPECT_GT(CountNotKey(digits, slot, display), 40) << "digit " << d << " is drawn";
    // Comparing only with smaller digits takes each of the 45 pairs once.
    for (int e = 0; e < d; ++e)
      EXPECT_GT(CountDifferent(digits, slot, digits, QRect(21 * e, 0, 21, 26)), 20) << e << " vs " << d;
  }
}

TEST(BuiltInPictures, TilesAreChequeredAndThePreviewIsTileZeroOneZero) {
  const QImage back = BuiltInPicture("back.png");
  const QImage next = BuiltInPicture("next.png");
  // The centres of the two 36-pixel tiles.
  const QRgb tile0 = back.pixel(18, 18);
  const QRgb tile1 = back.pixel(54, 18);
  EXPECT_GT(std::abs(Luma(tile0) - Luma(tile1)), 8) << "the two tiles must be told apart";
  EXPECT_EQ(CountDifferent(next, QRect(0, 0, 36, 36), back, QRect(0, 0, 36, 36)), 0);
  EXPECT_EQ(CountDifferent(next, QRect(36, 0, 36, 36), back, QRect(36, 0, 36, 36)), 0);
  EXPECT_EQ(CountDifferent(next, QRect(72, 0, 36, 36), back, QRect(0, 0, 36, 36)), 0);
  const QImage blocked = BuiltInPicture("nomove.png");
  // Nearly half of a tile's 1296 pixels must differ, and from both tiles, so that a blocked cell
  // stands out on either.
  EXPECT_GT(CountDifferent(blocked, QRect(0, 0, 36, 36), back, QRect(0, 0, 36, 36)), 600);
  EXPECT_GT(CountDifferent(blocked, QRect(0, 0, 36, 36), back, QRect(36, 0, 36, 36)), 600);
}

TEST(BuiltInPictures, FaceHasEyeWhitesRoomyEnoughForThePupils) {
  const QImage face = BuiltInPicture("face.png");
  const QPoint centres[] = {{52, 81}, {90, 74}};
  for (const QPoint& c : centres) {
    // The pupil's 4 x 4 picture moves up to 8 pixels from the centre, plus
    // its own size: all of that must be white of the eye.
    for (int step = 0; step < 16; ++step) {
      const double a = step * 3.14159265 / 8;
      // QPoint(2, 2) moves from the corner of the 4 x 4 pupil to its middle. The 16 steps are 22.5
      // degrees apart on a circle of radius 9: for the first eye, step 0 samples (63, 83) and step
      // 4 samples (54, 92). Only this ring is sampled, not the area inside it.
      const QPoint p = c + QPoint(2, 2) + QPoint(static_cast<int>(std::lround(9 * std::cos(a))),
                                                 static_cast<int>(std::lround(9 * std::sin(a))));
      EXPECT_GT(Luma(face.pixel(p)), 190) << "eye at " << c.x() << "," << c.y() << " step " << step;
    }
  }
  // Halfway between the two centres, so one white patch spanning both eyes would fail.
  EXPECT_LT(Luma(face.pixel(71, 78)), 190) << "between the eyes is face, not eye";
  const QImage pupil = BuiltInPicture("pupil.png");
  EXPECT_LT(Luma(pupil.pixel(1, 2)), 80) << "the pupil is dark";
}

TEST(BuiltInPictures, PiecesMatchTheBackgroundTheyAreLaidOn) {
  const QImage main = BuiltInPicture("main.png");
  const QImage title = BuiltInPicture("title.png");
  EXPECT_EQ(CountDifferent(title, QRect(0, 0, 26, 25), main, QRect(0, 0, 26, 25)), 0);
  const QImage face = BuiltInPicture("face.png");
  // Both pairs of points put the face's corner at (18, 252) on the main picture: 20 - 2 and 282 -
  // 30, then 165 - 147 and 372 - 120. Moving the face means changing both.
  EXPECT_LE(ChannelDistance(face.pixel(2, 30), main.pixel(20, 282)), 2);
  EXPECT_LE(ChannelDistance(face.pixel(147, 120), main.pixel(165, 372)), 2);

  // A ticked spot of the options panel is drawn over the empty spot: same
  // ground at the edge, a tick in the middle.
  const QImage options = BuiltInPicture("options.png");
  const QImage tick = BuiltInPicture("tick.png");
  // Each spot is the top left corner of the 29 x 28 area that the tick covers on the panel.
  for (const QPoint spot : {QPoint(72, 56), QPoint(264, 56), QPoint(72, 102), QPoint(72, 144)}) {
    EXPECT_EQ(tick.pixel(0, 0) & 0xFFFFFF, options.pixel(spot) & 0xFFFFFF);
    EXPECT_GT(CountDifferent(tick, QRect(0, 0, 29, 28), options, QRect(spot, QSize(29, 28))), 40);
  }
}

TEST(BuiltInPictures, IconAndLinkCursorAreSeeThroughAroundTheirShape) {
  for (const char* name : {"icon.png", "cursor_link.png"}) {
    const QImage image = BuiltInPicture(name);
    EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0) << name;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
    EXPECT_GT(opaque, image.width() * image.height() / 6) << name;
  }
  const QImage cursor = BuiltInPicture("cursor_link.png");
  // Samples one pixel below the hot spot and allows slight transparency there.
  EXPECT_GT(qAlpha(cursor.pixel(9, 3)), 200) << "the finger tip is the hot spot (9, 2)";
}

}  // namespace
}  // namespace pomavert::test
