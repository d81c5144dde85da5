// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

#include "BoardText.h"
#include "game/NextBalls.h"

namespace pomavert {
namespace {

using test::CountCode;
using test::CountEmpty;

// r = (i + 1/2) / count for i = 0..count-1. When count is an even multiple of
// a draw's factor M, every N = round(r·M) receives exactly its share of the
// sweep (N = 0 and N = M half a share each), so counts are exact chances.
std::vector<double> Sweep(int count) {
  std::vector<double> r;
  for (int i = 0; i < count; ++i) r.push_back((i + 0.5) / count);
  return r;
}

// A number that draws N exactly for the factor M.
double Drawing(int n, int factor) { return static_cast<double>(n) / factor; }

// Plays one ChooseNextBalls on a fresh state with a scripted source. The first three numbers pick
// the colours of balls 1 to 3, the fourth decides whether ball 2 is fixed and the fifth whether
// ball 3 becomes a bomb. The result drops slot 0 of NextBalls, so balls[1] here is NextBalls[2].
// Pass taken to learn how many numbers were used.
std::array<CellCode, 3> Choose(int level, std::vector<double> numbers, std::size_t* taken = nullptr) {
  GameState state;
  state.Level = static_cast<std::int16_t>(level);
  ScriptedRandom random(std::move(numbers));
  ChooseNextBalls(state, random);
  if (taken) *taken = random.Taken();
  return {state.NextBalls[1], state.NextBalls[2], state.NextBalls[3]};
}

// 2640 is 22 times 120 and 4 times 660, so each inner value of the fixed-ball draw is hit 22 times
// and each inner value of the bomb draw 4 times.
constexpr int kSweep = 2640;  // an even multiple of 120 and of 660

// Sweeps the fourth number while the colours stay put: 17 * 2640 / 120 makes exactly 374 fixed
// balls. A changed rounding or threshold moves this count, so no tolerance is needed.
TEST(ChooseNextBalls, FixedBallChanceIs17In120) {
  for (int level : {2, 4}) {
    int fixed = 0;
    for (double r : Sweep(kSweep)) {
      const auto balls = Choose(level, {0.3, 0.5, 0.7, r, 0.0});
      if (IsFixed(balls[1])) {
        ++fixed;
        // The same colour numbers with a fourth number of 0.0 give the plain ball, and the fixed
        // one must be that code plus 10, so being fixed keeps the colour.
        EXPECT_EQ(balls[1], Choose(level, {0.3, 0.5, 0.7, 0.0, 0.0})[1] + 10);
      }
      EXPECT_FALSE(IsFixed(balls[0]) || IsFixed(balls[2]));
    }
    EXPECT_EQ(fixed, 17 * kSweep / 120) << "level " << level;
  }
}

// Level 2 expects 116 plus bombs and 114 diagonal ones out of 2640. 19/440 is 28.5/660: the half
// comes from an end value of the draw, which gets half a share. At level 4 both kinds come to 120.
TEST(ChooseNextBalls, BombChancesPerLevel) {
  struct Expected {
    int level, plus, diagonal;
  };
  const Expected cases[] = {
      {2, 29 * kSweep / 660, 19 * kSweep / 440},
      {4, kSweep / 22, kSweep / 22},
  };
  for (const auto& c : cases) {
    std::map<CellCode, int> third;
    for (double r : Sweep(kSweep)) {
      const auto balls = Choose(c.level, {0.3, 0.5, 0.7, 0.0, r});
      ++third[balls[2]];
      EXPECT_FALSE(IsBomb(balls[0]) || IsBomb(balls[1]));
    }
    EXPECT_EQ(third[PlusBomb], c.plus) << "level " << c.level;
    EXPECT_EQ(third[DiagonalBomb], c.diagonal) << "level " << c.level;
  }
}

// All three balls get the same r, so one sweep tests the three colour draws together. With 7
// colours, 420 steps and 3 balls give 180 of each colour; with 8 colours, 480 steps give 180
// again.
TEST(ChooseNextBalls, ColoursAreEquallyLikelyWithoutExtras) {
  struct Expected {
    int level, colours, factor;
  };
  // Levels outside 1..5 play as level 1.
  const Expected cases[] = {{1, 7, 210}, {3, 8, 240}, {5, 7, 210}, {0, 7, 210}, {6, 7, 210}, {-2, 7, 210}};
  for (const auto& c : cases) {
    std::map<CellCode, int> seen;
    for (double r : Sweep(2 * c.factor)) {
      std::size_t taken = 0;
      const auto balls = Choose(c.level, {r, r, r, 0.9, 0.9}, &taken);
      EXPECT_EQ(taken, 3u) << "level " << c.level << ": no fixed-ball or bomb draw";
      for (CellCode b : balls) ++seen[b];
    }
    // The number of different codes is asserted first: together with the loop over 1..colours it
    // rules out any code beyond the level's colours.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(c.colours)) << "level " << c.level;
    for (int colour = 1; colour <= c.colours; ++colour)
      EXPECT_EQ(seen[static_cast<CellCode>(colour)], 3 * 2 * c.factor / c.colours)
          << "level " << c.level << " colour " << colour;
  }
}

TEST(ChooseNextBalls, DrawsInOrderAndTheExtrasChangeTheirOwnBall) {
  std::size_t taken = 0;
  const auto level2 = Choose(2,
                             {Drawing(1, 210), Drawing(4, 210), Drawing(6, 210), Drawing(4, 120),
                              Drawing(16, 660), 0.5},
                             &taken);
  // N = 1 draws colour 2. N = 4 draws colour 5, which the fixed-ball draw turns into 15. The third
  // ball's colour is replaced by the bomb. The sixth scripted number must stay unused.
  EXPECT_EQ(level2, (std::array<CellCode, 3>{2, 15, DiagonalBomb}));
  EXPECT_EQ(taken, 5u);

  const auto level4 = Choose(4, {Drawing(7, 240), Drawing(0, 240), Drawing(2, 240), Drawing(11, 120),
                                 Drawing(15 + 22, 660)});
  EXPECT_EQ(level4, (std::array<CellCode, 3>{8, 11, PlusBomb}));
}

TEST(PlaceNewBalls, DrawsCellsByNumberAndRedrawsOccupiedOnes) {
  GameState state;
  state.Board(1, 1) = 6;  // t = 0
  state.FreeCells = 80;
  state.NextBalls = {0, 3, 14, PlusBomb};
  // Cell numbers run down the columns, so 0 is cell 11, 8 is 19, 9 is 21 and 80 is 99. The 0 hits
  // the ball already there and the second 8 hits the ball just placed, so both are redrawn: five
  // draws for three balls. The last number, 8099, leaves 80 after division by 81.
  ScriptedRandom random({Drawing(0, 8100), Drawing(8, 8100), Drawing(8, 8100), Drawing(9, 8100),
                         Drawing(80 + 81 * 99, 8100)});
  ASSERT_TRUE(PlaceNewBalls(state, state, random));
  EXPECT_EQ(state.NewCells, (std::array<Cell, 4>{0, 19, 21, 99}));
  EXPECT_EQ(state.Board(1, 9), 3);
  EXPECT_EQ(state.Board(2, 1), 14);
  EXPECT_EQ(state.Board(9, 9), PlusBomb);
  EXPECT_EQ(state.FreeCells, 77);
  EXPECT_EQ(random.Taken(), 5u);
}

TEST(PlaceNewBalls, ThreeRoundsFillNineDifferentCells) {
  GameState state;
  state.FreeCells = 81;
  state.NextBalls = {0, 2, 5, 7};
  ClockSeededRandom random;
  random.Pin(11);
  std::set<Cell> cells;
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(PlaceNewBalls(state, state, random));
    // Slot 0 of NewCells holds no cell and is skipped. A cell used twice over the rounds would
    // leave the set short of nine.
    cells.insert(state.NewCells.begin() + 1, state.NewCells.end());
  }
  EXPECT_EQ(cells.size(), 9u);
  EXPECT_EQ(state.FreeCells, 72);
  for (CellCode code : {2, 5, 7}) EXPECT_EQ(CountCode(state.Board, code), 3);
}

TEST(PlaceNewBalls, EndOfGameAtTwoFreeCellsNotAtThree) {
  for (int free : {3, 2, 1, 0}) {
    GameState state;
    state.Board.codes.fill(4);
    for (int x = 1; x <= free; ++x) state.Board(x, 9) = Empty;
    state.FreeCells = static_cast<std::int16_t>(free);
    state.NextBalls = {0, 1, 2, 3};
    // Recognisable old cells, so that a refused placement which still wrote to NewCells would show
    // up below.
    state.NewCells = {0, 11, 12, 13};
    const BoardGrid before = state.Board;
    ClockSeededRandom random;
    random.Pin(5);

    const bool placed = PlaceNewBalls(state, state, random);
    EXPECT_EQ(placed, free == 3) << free << " free cells";
    EXPECT_FALSE(state.GameOver) << "ending the game is the caller's";
    if (placed) {
      EXPECT_EQ(state.FreeCells, 0);
      EXPECT_EQ(CountEmpty(state.Board), 0);
    } else {
      EXPECT_EQ(state.Board.codes, before.codes);
      EXPECT_EQ(state.FreeCells, free);
      EXPECT_EQ(state.NewCells, (std::array<Cell, 4>{0, 11, 12, 13}));
    }
  }
}

}  // namespace
}  // namespace pomavert
