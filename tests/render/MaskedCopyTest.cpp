// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/ui/PictureSurface.h"
#include "render/MaskedCopy.h"
#include "TestPictures.h"

namespace pomavert {
namespace {

// The same colour as the RgbWord(128, 128, 64) handed to the copy calls below, so the two must
// change together. kTile differs from it in every channel, which lets a check tell an untouched
// destination pixel from a wrongly copied key pixel.
constexpr QRgb kKey = qRgb(128, 128, 64);
constexpr QRgb kTile = qRgb(20, 30, 40);

QImage Filled(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

struct PixelCase {
  QRgb source;
  bool drawn;
};

class MaskedPixel : public ::testing::TestWithParam<PixelCase> {};

// Only a pixel of exactly the key colour is see-through; one unit off in
// any channel is drawn.
TEST_P(MaskedPixel, KeepsTileOnlyUnderExactKey) {
  QImage dest = Filled(36, 36, kTile);
  QImage source = Filled(36, 36, kKey);
  // The rest of the source stays key-coloured, so the neighbour (6, 7) must still show the tile
  // after the copy.
  source.setPixel(5, 7, GetParam().source);
  MaskedCopy(dest, 0, 0, 36, 36, source, 0, 0, RgbWord(128, 128, 64));
  EXPECT_EQ(dest.pixel(5, 7), GetParam().drawn ? GetParam().source : kTile);
  EXPECT_EQ(dest.pixel(6, 7), kTile);
}

// Three cases are one unit off in a single channel. qRgb(64, 128, 128) is the key with red and
// blue exchanged, so a comparison that mixes up the channel order fails here.
INSTANTIATE_TEST_SUITE_P(Pixels, MaskedPixel,
                         ::testing::Values(PixelCase{kKey, false},
                                           PixelCase{qRgb(129, 128, 64), true},
                                           PixelCase{qRgb(128, 127, 64), true},
                                           PixelCase{qRgb(128, 128, 65), true},
                                           PixelCase{qRgb(64, 128, 128), true},
                                           PixelCase{qRgb(0, 0, 0), true}));

TEST(MaskedCopy, ComparesColourWordNotAlpha) {
  // A sheet read with an alpha channel still keys on its colour.
  QImage dest = Filled(4, 4, kTile);
  QImage source(4, 4, QImage::Format_ARGB32);
  source.fill(qRgba(128, 128, 64, 255));
  source.setPixel(1, 1, qRgba(1, 2, 3, 255));
  MaskedCopy(dest, 0, 0, 4, 4, source, 0, 0, RgbWord(128, 128, 64));
  EXPECT_EQ(dest.pixel(0, 0), kTile);
  EXPECT_EQ(dest.pixel(1, 1), qRgb(1, 2, 3));
}

TEST(MaskedCopy, ClipsAtTheEdgesOfBothPictures) {
  QImage dest = Filled(10, 10, kTile);
  const QImage source = Filled(36, 36, qRgb(200, 0, 0));
  // Destination column 0 takes source column 3, and of the 36 rows just 8 and 9 fit in the
  // picture. Row 7 lies above the copied area and keeps the tile.
  MaskedCopy(dest, -3, 8, 36, 36, source, 0, 0, RgbWord(128, 128, 64));
  EXPECT_EQ(dest.pixel(0, 8), qRgb(200, 0, 0));
  EXPECT_EQ(dest.pixel(9, 9), qRgb(200, 0, 0));
  EXPECT_EQ(dest.pixel(0, 7), kTile);
  // A source area reaching past the source's edge copies only what exists.
  QImage dest2 = Filled(36, 36, kTile);
  // From source column 20 there are 36 - 20 = 16 columns left, so destination columns 0..15 are
  // written and column 16 is not.
  MaskedCopy(dest2, 0, 0, 36, 36, source, 20, 0, RgbWord(128, 128, 64));
  EXPECT_EQ(dest2.pixel(15, 0), qRgb(200, 0, 0));
  EXPECT_EQ(dest2.pixel(16, 0), kTile);
}

// sheetX and sheetY are the top-left pixel of the expected 36-pixel cell: 252 = 36 * 7 is row 8,
// and 180 = 36 * 5 is frame 6.
struct SpriteCase {
  CellCode code;
  int sheetX, sheetY;
};

class SpritePlace : public ::testing::TestWithParam<SpriteCase> {};

// DrawSprite with the sprite cell of a code reads the sheet area the code
// names: colour balls at frame 1 of their row, fixed balls at frame 6,
// bombs in rows 10 and 11.
TEST_P(SpritePlace, ReadsTheCellOfTheCode) {
  const QImage sheet = test::NumberedSheet(11, 6, kKey);
  PictureSurface surface;
  surface.SetBounds(0, 0, 36, 36);
  const SpriteCell cell = SpriteCellOf(GetParam().code);
  DrawSprite(surface, 0, 0, 36, 36, sheet, cell.row, cell.frame, 36, RgbWord(128, 128, 64));
  // Pixel (10, 10) is sampled because the sheet's corner pixel holds the key. The colour checks
  // below name the cell itself: code 13 expects y 72 and x 180, so red 10 * 3 = 30 and green 10 *
  // 6 = 60.
  EXPECT_EQ(surface.Image().pixel(10, 10), sheet.pixel(GetParam().sheetX + 10, GetParam().sheetY + 10));
  EXPECT_EQ(qRed(surface.Image().pixel(10, 10)), 10 * (GetParam().sheetY / 36 + 1));
  EXPECT_EQ(qGreen(surface.Image().pixel(10, 10)), 10 * (GetParam().sheetX / 36 + 1));
}

INSTANTIATE_TEST_SUITE_P(Codes, SpritePlace,
                         ::testing::Values(SpriteCase{1, 0, 0}, SpriteCase{8, 0, 252},
                                           SpriteCase{13, 180, 72}, SpriteCase{18, 180, 252},
                                           SpriteCase{20, 0, 324}, SpriteCase{21, 0, 360}));

TEST(DrawStripFrame, FrameSeventeenStartsAtX576) {
  QImage strip(612, 36, QImage::Format_RGB32);
  for (int f = 1; f <= 17; ++f)
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 36; ++x) strip.setPixel(36 * (f - 1) + x, y, qRgb(f, 2 * f, 3 * f));
  PictureSurface surface;
  surface.SetBounds(0, 0, 72, 36);
  surface.Image().fill(kTile);
  // Frames count from 1, so frame 17 is read from x = 36 * 16 = 576, the last cell of the
  // 612-pixel strip. It lands on columns 36..71 and must leave column 35 alone.
  DrawStripFrame(surface, 36, 0, 36, 36, strip, 17, RgbWord(128, 128, 64));
  EXPECT_EQ(surface.Image().pixel(36, 0), qRgb(17, 34, 51));
  EXPECT_EQ(surface.Image().pixel(71, 35), qRgb(17, 34, 51));
  EXPECT_EQ(surface.Image().pixel(35, 0), kTile);
  DrawStripFrame(surface, 0, 0, 36, 36, strip, 1, RgbWord(128, 128, 64));
  EXPECT_EQ(surface.Image().pixel(0, 0), qRgb(1, 2, 3));
}

}  // namespace
}  // namespace pomavert
