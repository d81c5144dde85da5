// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "BoardText.h"
#include "game/GameSetUp.h"

namespace pomavert {
namespace {

using test::CountCode;
using test::CountEmpty;

// Checks that a new game wipes what an earlier one left, places three balls and, on level 5,
// blocks one cell. Scripted draws replace chance: each is written as n / factor, so scaling it by
// the factor gives n back and a test can choose the blocked cell. SetUpNewGame runs first;
// FinishSetUp then draws the next three balls in place of those just put down. The playing time is
// tested by itself.
double Drawing(int n, int factor) { return static_cast<double>(n) / factor; }

// A game state left over from an earlier game in the middle of a turn.
GameState UsedState(int level) {
  GameState state;
  state.Level = static_cast<std::int16_t>(level);
  state.Board.codes.fill(3);
  state.Score = 900;
  state.FreeCells = 0;
  state.GameOver = true;
  state.BombMoved = true;
  state.BallSelected = true;
  return state;
}

Cell BlockedCell(const GameState& state) {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (state.Board(x, y) == NoMoveCell) return MakeCell(x, y);
  // Cells run from 11 to 99, so 0 can mean that nothing is blocked.
  return 0;
}

TEST(SetUpNewGame, StartsFreshOnEveryLevel) {
  for (int level : {1, 2, 3, 4, 5, 0, 7}) {
    GameState state = UsedState(level);
    ClockSeededRandom random;
    random.Pin(static_cast<std::uint64_t>(level + 100));
    const Moment now = Now();

    SetUpNewGame(state, random, now);
    const int blocked = level == 5 ? 1 : 0;
    EXPECT_EQ(CountCode(state.Board, NoMoveCell), blocked) << "level " << level;
    // 81 cells less three balls leave 78, or 77 on level 5. Levels 0 and 7 are outside 1 to 5 and
    // get no blocked cell.
    EXPECT_EQ(state.FreeCells, 78 - blocked) << "level " << level;
    EXPECT_EQ(CountEmpty(state.Board), state.FreeCells) << "level " << level;
    EXPECT_EQ(state.Score, 0);
    EXPECT_EQ(state.StartTime, now);
    EXPECT_FALSE(state.BombMoved);
    EXPECT_FALSE(state.BallSelected);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(state.Board[state.NewCells[i]], state.NextBalls[i]);

    const auto placed = state.NextBalls;
    FinishSetUp(state, random);
    EXPECT_FALSE(state.GameOver);
    // Two draws of three balls could be alike by chance, so this check depends on the numbers
    // given to Pin.
    EXPECT_NE(state.NextBalls, placed) << "the coming three are drawn anew (level " << level << ")";
  }
}

TEST(SetUpNewGame, Level5BlockedCellFollowsItsDraws) {
  struct Case {
    int k, side;
    Cell cell;
  };
  // k = N mod 7 + 2 with M = 70, side = N mod 4 with M = 40.
  const Case cases[] = {
      {2, 0, 22}, {8, 0, 28}, {5, 1, 85}, {3, 2, 32}, {5, 3, 57}, {8, 3, 87}, {2, 3, 27},
  };
  for (const auto& c : cases) {
    GameState state = UsedState(5);
    // The blocked cell takes the first two draws. For k 5 and side 1 they are 3 / 70 and 5 / 40: 3
    // mod 7 + 2 is 5, 5 mod 4 is 1, and the cell is column 8, row 5.
    ScriptedRandom random({Drawing(c.k - 2, 70), Drawing(c.side + 4, 40), 0.1, 0.2, 0.3,
                           Drawing(0, 8100), Drawing(1, 8100), Drawing(2, 8100)});
    SetUpNewGame(state, random, Now());
    EXPECT_EQ(BlockedCell(state), c.cell) << "k " << c.k << " side " << c.side;
  }
}

TEST(SetUpNewGame, BlockedCellNeverOnTheOuterRingNorRowEight) {
  std::set<Cell> cells;
  for (int k = 0; k < 70; ++k) {
    for (int side = 0; side < 40; ++side) {
      GameState state = UsedState(5);
      // The quarter keeps a scaled draw, such as 3.25, away from a whole number, so a rounding
      // error cannot change which number it yields.
      ScriptedRandom random({(k + 0.25) / 70, (side + 0.25) / 40, 0.1, 0.2, 0.3, Drawing(0, 8100),
                             Drawing(1, 8100), Drawing(2, 8100)});
      SetUpNewGame(state, random, Now());
      cells.insert(BlockedCell(state));
    }
  }
  EXPECT_EQ(cells.size(), 24u);  // columns 2 and 8, rows 2 and 7, k = 2..8, four corners shared
  for (Cell c : cells) {
    const int x = CellX(c), y = CellY(c);
    EXPECT_TRUE(x == 2 || x == 8 || y == 2 || y == 7) << int(c);
    EXPECT_TRUE(x >= 2 && x <= 8 && y >= 2 && y <= 8) << int(c);
    if (y == 8) {
      EXPECT_TRUE(x == 2 || x == 8) << int(c) << ": row 8 only from a column";
    }
  }
}

TEST(PlayingSeconds, NeverNegative) {
  GameState state;
  const Moment now = Now();
  state.StartTime = now + std::chrono::hours(2);  // the clock was set back
  EXPECT_EQ(PlayingSeconds(state, now), 0);
  state.StartTime = MinusSeconds(now, 75);
  EXPECT_EQ(PlayingSeconds(state, now), 75);
}

}  // namespace
}  // namespace pomavert
