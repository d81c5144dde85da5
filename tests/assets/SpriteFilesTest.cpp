// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture files of the installation: the ball sheet and the disappear
// strips, as the masked copy and the drawing code read them.

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <vector>

#include "tests/assets/PictureChecks.h"

namespace pomavert::test {
namespace {

// Checks the ball sheet and the disappear strips by sampling fixed places in their 36-pixel cells.
// SheetCell and StripFrame turn one-based rows and frames into rectangles, and the shared picture
// helpers count or average the pixels there that are not the key colour. The codes listed here
// name the strip files: 1 to 8 and 11 to 18 belong to the colours, 20 and 21 to the bombs.
const std::vector<int> kStripCodes{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21};

// Row 10, frame 2 gives the cell at (36, 324).
QRect SheetCell(int row, int frame) { return QRect(36 * (frame - 1), 36 * (row - 1), 36, 36); }
QRect StripFrame(int frame) { return QRect(36 * (frame - 1), 0, 36, 36); }

// Bits per pixel and compression from the header of a Windows bitmap.
void ExpectUncompressed24BitBitmap(const QString& relative) {
  QFile file(InstallPath(relative));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(relative);
  // 54 bytes cover the 14-byte file header and the 40-byte info header, where depth and
  // compression stand.
  const QByteArray head = file.read(54);
  ASSERT_EQ(head.size(), 54);
  EXPECT_EQ(head.left(2), QByteArray("BM"));
  // Plain char may be signed; without the cast a byte above 127 would turn negative and spoil the
  // combined values.
  const auto byte = [&](int i) { return static_cast<unsigned char>(head[i]); };
  EXPECT_EQ(byte(28) | (byte(29) << 8), 24) << qPrintable(relative);
  EXPECT_EQ(byte(30) | byte(31) | byte(32) | byte(33), 0) << "compressed: " << qPrintable(relative);
}

// Every pixel is the key exactly, or clearly not the key: a pixel a few
// units off the key would be drawn as an olive speck on the board.
void ExpectNoNearKeyPixels(const QImage& image, const QString& what) {
  int nearKey = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int distance = ChannelDistance(image.pixel(x, y), kSpriteKey);
      // Distance 0 is the key itself and stays allowed; 1 to 7 in the worst channel counts as a
      // near miss.
      if (distance > 0 && distance < 8) ++nearKey;
    }
  EXPECT_EQ(nearKey, 0) << qPrintable(what);
}

TEST(BallSheet, HasElevenRowsOfSixFramesOnTheKey) {
  ExpectUncompressed24BitBitmap("Image/mainball1.bmp");
  const QImage sheet = InstalledImage("Image/mainball1.bmp");
  ASSERT_EQ(sheet.size(), QSize(216, 396));
  EXPECT_EQ(sheet.pixel(0, 0) & 0xFFFFFF, kSpriteKey & 0xFFFFFF);
  EXPECT_EQ(CountNotKey(sheet, QRect(0, 288, 216, 36), kSpriteKey), 0) << "row 9 is never drawn";
  // Row 9 is left out because it has just been checked to be empty.
  for (int row : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11})
    for (int frame : {1, 2, 3, 4, 6}) {
      const QRect cell = SheetCell(row, frame);
      EXPECT_GT(CountNotKey(sheet, cell, kSpriteKey), 400) << "row " << row << " frame " << frame;
      // The corner must be key because the ball is round; a coloured corner would show as a square
      // on the board.
      EXPECT_EQ(sheet.pixel(cell.left(), cell.top()) & 0xFFFFFF, kSpriteKey & 0xFFFFFF)
          << "a ball fills its corner, row " << row << " frame " << frame;
    }
}

TEST(BallSheet, JumpFramesChangeTheBallsShape) {
  const QImage sheet = InstalledImage("Image/mainball1.bmp");
  for (int row = 1; row <= 8; ++row)
    for (int frame = 2; frame <= 4; ++frame)
      EXPECT_GT(CountDifferent(sheet, SheetCell(row, 1), sheet, SheetCell(row, frame)), 150)
          << "row " << row << " frame " << frame;
}

TEST(BallSheet, CodesAreReadFromTheirPlaces) {
  const QImage sheet = InstalledImage("Image/mainball1.bmp");
  // Code 20 (plus bomb) from (0, 324), code 21 (cross bomb) from (0, 360):
  // each shows its blast shape as a bright emblem on a dark body.
  auto glowAt = [&](int cellTop, int dx, int dy) {
    // Averages a 2 by 2 spot around a centre at (18, 20) of the cell: for the cell at 324 and dx 6
    // it covers x 23 to 24 and y 343 to 344. A spot of nothing but key returns the key, whose luma
    // of 120 fails both the bright limit of 150 and the dark limit of 110.
    return Luma(AverageNotKey(sheet, QRect(18 + dx - 1, cellTop + 20 + dy - 1, 2, 2), kSpriteKey));
  };
  for (int sign : {-1, 1}) {
    EXPECT_GT(glowAt(324, 6 * sign, 0), 150) << "plus arm";
    EXPECT_GT(glowAt(324, 0, 6 * sign), 150) << "plus arm";
    EXPECT_LT(glowAt(324, 5 * sign, 5), 110) << "plus body";
    // With both signs, this line and the next reach all four diagonal arms.
    EXPECT_GT(glowAt(360, 5 * sign, 5 * sign), 150) << "cross arm";
    EXPECT_GT(glowAt(360, 5 * sign, -5 * sign), 150) << "cross arm";
    EXPECT_LT(glowAt(360, 7 * sign, 0), 110) << "cross body";
  }

  // Code 13 (fixed ball of colour 3) from (180, 72): the same colour as
  // the free ball of colour 3, in a clearly different picture.
  const QRgb fixedCentre = AverageNotKey(sheet, QRect(180 + 13, 72 + 13, 10, 10), kSpriteKey);
  const QRgb freeCentre = AverageNotKey(sheet, QRect(13, 72 + 13, 10, 10), kSpriteKey);
  // The two centres must agree in colour while the whole cells differ, so a plain copy of the free
  // ball would fail.
  EXPECT_LT(ChannelDistance(fixedCentre, freeCentre), 40);
  EXPECT_GT(CountDifferent(sheet, QRect(180, 72, 36, 36), sheet, QRect(0, 72, 36, 36)), 300);
}

TEST(BallSheet, EightColoursDifferInHueAndLightnessAndNoneIsTheKey) {
  const QImage sheet = InstalledImage("Image/mainball1.bmp");
  std::vector<QRgb> colours;
  for (int row = 1; row <= 8; ++row)
    colours.push_back(AverageNotKey(sheet, QRect(9, 36 * (row - 1) + 21, 18, 8), kSpriteKey));
  std::vector<int> lumas;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // Also catches an empty band, since its average is the key itself at distance 0.
    EXPECT_GT(ChannelDistance(colours[i], kSpriteKey), 40) << "colour " << i + 1;
    lumas.push_back(Luma(colours[i]));
    // Each colour is compared with the earlier ones only, which covers every pair once.
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GT(ChannelDistance(colours[i], colours[j]), 40) << "colours " << j + 1 << ", " << i + 1;
  }
  const auto [darkest, lightest] = std::minmax_element(lumas.begin(), lumas.end());
  EXPECT_GT(*lightest - *darkest, 100) << "lightness must vary, not only hue";
}

TEST(SpriteEdges, NeverSitJustOffTheKey) {
  ExpectNoNearKeyPixels(InstalledImage("Image/mainball1.bmp"), "mainball1.bmp");
  for (int code : kStripCodes) {
    const QString name = QStringLiteral("Image/ball%1.bmp").arg(code);
    ExpectNoNearKeyPixels(InstalledImage(name), name);
  }
  // These two come from inside the program with alpha. Dropping it turns fully transparent pixels
  // black, far from the key, so they do not count as near misses.
  ExpectNoNearKeyPixels(BuiltInPicture("blast.png").convertToFormat(QImage::Format_RGB32), "blast.png");
  ExpectNoNearKeyPixels(BuiltInPicture("disappear.png").convertToFormat(QImage::Format_RGB32), "disappear.png");
}

TEST(DisappearStrips, SeventeenFramesThatVanish) {
  for (int code : kStripCodes) {
    const QString name = QStringLiteral("Image/ball%1.bmp").arg(code);
    SCOPED_TRACE(qPrintable(name));
    ExpectUncompressed24BitBitmap(name);
    const QImage strip = InstalledImage(name);
    // 17 frames of 36 pixels make 612.
    ASSERT_EQ(strip.size(), QSize(612, 36));
    EXPECT_EQ(strip.pixel(0, 0) & 0xFFFFFF, kSpriteKey & 0xFFFFFF);
    const int first = CountNotKey(strip, StripFrame(1), kSpriteKey);
    const int last = CountNotKey(strip, QRect(576, 0, 36, 36), kSpriteKey);  // frame 17
    EXPECT_GT(first, 500);
    // 36 * 36 / 10 is 129 in whole numbers, so at most 128 pixels may remain.
    EXPECT_LT(last, 36 * 36 / 10) << "the last frame is nearly empty";
    for (int frame = 2; frame <= 16; ++frame)
      EXPECT_GT(CountNotKey(strip, StripFrame(frame), kSpriteKey), 20) << "frame " << frame;
  }
}

TEST(DisappearStrips, FollowTheColourOfTheirBall) {
  const QImage sheet = InstalledImage("Image/mainball1.bmp");
  for (int code : {1, 5, 14, 18}) {
    // Fixed balls share the colour of the free ball ten codes lower: code 14 is compared with row
    // 4.
    const int row = code > 10 ? code - 10 : code;
    const QImage strip = InstalledImage(QStringLiteral("Image/ball%1.bmp").arg(code));
    const QRgb ball = AverageNotKey(sheet, QRect(13, 36 * (row - 1) + 13, 10, 10), kSpriteKey);
    const QRgb first = AverageNotKey(strip, QRect(13, 13, 10, 10), kSpriteKey);
    EXPECT_LT(ChannelDistance(ball, first), 40) << "code " << code;
  }
}

}  // namespace
}  // namespace pomavert::test
