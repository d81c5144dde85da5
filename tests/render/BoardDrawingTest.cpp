// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/PictureSurface.h"
#include "render/BoardDrawing.h"
#include "render/MaskedCopy.h"
#include "TestPictures.h"

namespace pomavert {
namespace {

constexpr QRgb kKey = qRgb(128, 128, 64);
constexpr QRgb kTile0 = qRgb(200, 200, 200);
constexpr QRgb kTile1 = qRgb(100, 100, 100);
constexpr QRgb kNoMove = qRgb(50, 0, 0);
constexpr QRgb kScoreBack = qRgb(0, 88, 131);

QRgb DigitColour(int d) { return qRgb(250, 10 * d, 0); }

// The main window's pictures, made small and recognisable: tile 0 light,
// tile 1 dark, each digit of its own colour, balls as squares in the middle
// of key-coloured cells.
struct BoardFixture : ::testing::Test {
  PictureSurface main, next, score;
  BoardPictures pictures;
  GameState state;

  BoardFixture() {
    main.SetBounds(192, 64, 324, 324);
    next.SetBounds(40, 130, 108, 36);
    score.SetBounds(40, 66, 108, 33);
    pictures.picMain = &main;
    pictures.picNext = &next;
    pictures.picScore = &score;
    QImage back(72, 36, QImage::Format_RGB32);
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 72; ++x) back.setPixel(x, y, x < 36 ? kTile0 : kTile1);
    pictures.picBack = back;
    QImage noMove(36, 36, QImage::Format_RGB32);
    noMove.fill(kNoMove);
    pictures.picNoMove = noMove;
    QImage digits(210, 26, QImage::Format_RGB32);
    for (int y = 0; y < 26; ++y)
      for (int x = 0; x < 210; ++x) digits.setPixel(x, y, DigitColour(x / 21));
    pictures.picScoreDigits = digits;
    UseSheetKey(kKey);
    score.SetBackColor(kScoreBackColor);
    score.Clear();
    QImage nextBack(108, 36, QImage::Format_RGB32);
    for (int x = 0; x < 108; ++x)
      for (int y = 0; y < 36; ++y) nextBack.setPixel(x, y, x / 36 == 1 ? kTile1 : kTile0);
    next.SetBackgroundPicture(nextBack);
  }

  void UseSheetKey(QRgb key) {
    QImage sheet = test::NumberedSheet(11, 6, key);
    for (int r = 1; r <= 11; ++r)
      for (int f = 1; f <= 6; ++f) test::PaintBall(sheet, r, f, key, qRgb(10 * r, 10 * f, 200));
    pictures.picBall = sheet;
    state.MaskColor = WordOf(key);
  }

  QRgb BoardPixel(int x, int y, int dx, int dy) const {
    return main.Image().pixel(36 * (x - 1) + dx, 36 * (y - 1) + dy);
  }
};

TEST_F(BoardFixture, BackgroundFollowsTheTileRuleAndShowsTheBlockedCellAtLevelFive) {
  state.Board(4, 6) = NoMoveCell;
  state.Level = 5;
  DrawBoard(state, state, pictures);
  EXPECT_EQ(BoardPixel(1, 1, 0, 0), kTile0);
  EXPECT_EQ(BoardPixel(2, 1, 0, 0), kTile1);
  EXPECT_EQ(BoardPixel(1, 2, 35, 35), kTile1);
  EXPECT_EQ(BoardPixel(9, 9, 35, 35), kTile0);
  EXPECT_EQ(BoardPixel(4, 6, 18, 18), kNoMove);  // no sprite over it
  EXPECT_EQ(BoardPixel(4, 6, 0, 0), kNoMove);

  state.Level = 4;  // the same code below level 5 is only the tile
  DrawBoard(state, state, pictures);
  EXPECT_EQ(BoardPixel(4, 6, 18, 18), kTile0);
}

TEST_F(BoardFixture, BallsSitOnTheirTilesFromTheirSheetCells) {
  state.Board(1, 1) = 3;
  state.Board(2, 1) = 13;  // fixed ball of colour 3: row 3, frame 6
  state.Board(9, 9) = DiagonalBomb;
  DrawBoard(state, state, pictures);
  EXPECT_EQ(BoardPixel(1, 1, 18, 18), qRgb(30, 10, 200));
  EXPECT_EQ(BoardPixel(1, 1, 2, 2), kTile0);
  EXPECT_EQ(BoardPixel(2, 1, 18, 18), qRgb(30, 60, 200));
  EXPECT_EQ(BoardPixel(2, 1, 2, 2), kTile1);
  EXPECT_EQ(BoardPixel(9, 9, 18, 18), qRgb(110, 10, 200));
}

// The doubled board is drawn from the doubled pictures at doubled places,
// through the same key: its ball squares start half a plain pixel earlier
// than the plain ones (device pixel 19 of 72), which no doubling of the
// plain board could show.
TEST_F(BoardFixture, DoubledBoardComesFromTheDoubledPicturesThroughTheSameKey) {
  constexpr QRgb kDoubledTile0 = qRgb(210, 210, 210), kDoubledTile1 = qRgb(90, 90, 90);
  QImage back2x(144, 72, QImage::Format_RGB32);
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 144; ++x) back2x.setPixel(x, y, x < 72 ? kDoubledTile0 : kDoubledTile1);
  pictures.picBack = SharpImage(pictures.picBack.x1, back2x);
  QImage sheet2x(432, 792, QImage::Format_RGB32);
  sheet2x.fill(kKey);
  for (int r = 1; r <= 11; ++r)
    for (int f = 1; f <= 6; ++f)
      for (int y = 19; y < 53; ++y)
        for (int x = 19; x < 53; ++x) sheet2x.setPixel(72 * (f - 1) + x, 72 * (r - 1) + y, qRgb(10 * r, 10 * f, 100));
  pictures.picBall = SharpImage(pictures.picBall.x1, sheet2x);
  state.Board(1, 1) = 3;
  state.Board(2, 1) = 13;
  main.KeepDoubled();
  DrawBoard(state, state, pictures);

  const QImage& doubled = main.Image2x();
  ASSERT_EQ(doubled.size(), QSize(648, 648));
  const struct {
    int x, y;  // device pixel on the doubled board
    QRgb colour;
  } expected[] = {
      {36, 36, qRgb(30, 10, 100)},   // cell (1, 1): colour 3 from the doubled sheet
      {19, 19, qRgb(30, 10, 100)},   // where the plain board still shows the tile
      {18, 18, kDoubledTile0},       // the key lets the doubled tile through
      {72 + 36, 36, qRgb(30, 60, 100)},  // cell (2, 1): the fixed ball, frame 6
      {72 + 60, 60, kDoubledTile1},
      {72 * 2 + 36, 72 * 3 + 36, kDoubledTile1},  // an empty cell (3, 4)
  };
  for (const auto& e : expected) EXPECT_EQ(doubled.pixel(e.x, e.y), e.colour) << e.x << ", " << e.y;
  EXPECT_EQ(BoardPixel(1, 1, 9, 9), kTile0) << "the plain board keeps its own pictures";
}

TEST_F(BoardFixture, PreviewShowsTheNextBallsLeftToRightWithTheFixedKey) {
  state.NextBalls = {0, 2, 13, PlusBomb};
  DrawNextBalls(state, pictures);
  const QImage& image = next.Image();
  EXPECT_EQ(image.pixel(18, 18), qRgb(20, 10, 200));
  EXPECT_EQ(image.pixel(36 + 18, 18), qRgb(30, 60, 200));
  EXPECT_EQ(image.pixel(72 + 18, 18), qRgb(100, 10, 200));
  EXPECT_EQ(image.pixel(2, 2), kTile0);
  EXPECT_EQ(image.pixel(36 + 2, 2), kTile1);
}

// A sheet whose key is not the preview's: the board still shows its tiles
// around the balls, the preview shows the sheet's background.
TEST_F(BoardFixture, PreviewKeyDiffersFromTheSheetKey) {
  const QRgb otherKey = qRgb(255, 0, 255);
  UseSheetKey(otherKey);
  state.Board(1, 1) = 5;
  state.NextBalls = {0, 5, 5, 5};
  DrawBoard(state, state, pictures);
  DrawNextBalls(state, pictures);
  EXPECT_EQ(BoardPixel(1, 1, 2, 2), kTile0);
  EXPECT_EQ(next.Image().pixel(2, 2), otherKey);
  EXPECT_EQ(next.Image().pixel(18, 18), qRgb(50, 10, 200));
}

struct ScoreCase {
  int n;
  std::vector<int> digitX;  // left edge of each digit, first digit first
};

class ScoreDigits : public BoardFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreDigits, StandRightAlignedInTheirSlots) {
  const ScoreCase& c = GetParam();
  DrawScore(pictures, static_cast<std::int16_t>(c.n));
  const std::string text = std::to_string(c.n);
  const QImage& image = score.Image();
  for (size_t k = 0; k < c.digitX.size(); ++k) {
    const int d = text[k] - '0';
    EXPECT_EQ(image.pixel(c.digitX[k], 5), DigitColour(d)) << "digit " << k;
    EXPECT_EQ(image.pixel(c.digitX[k] + 20, 30), DigitColour(d)) << "digit " << k;
  }
  EXPECT_EQ(image.pixel(c.digitX.front() - 1, 5), kScoreBack);
  EXPECT_EQ(image.pixel(106, 5), kScoreBack);
  EXPECT_EQ(image.pixel(50, 4), kScoreBack);
  EXPECT_EQ(image.pixel(50, 31), kScoreBack);
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreDigits,
                         ::testing::Values(ScoreCase{0, {85}}, ScoreCase{7, {85}},
                                           ScoreCase{120, {43, 64, 85}},
                                           ScoreCase{9999, {22, 43, 64, 85}},
                                           ScoreCase{12345, {1, 22, 43, 64, 85}}));

TEST_F(BoardFixture, ScoreNeverClearsTheDisplay) {
  DrawScore(pictures, 120);
  DrawScore(pictures, 7);
  EXPECT_EQ(score.Image().pixel(43, 5), DigitColour(1));
  EXPECT_EQ(score.Image().pixel(85, 5), DigitColour(7));
}

}  // namespace
}  // namespace pomavert
