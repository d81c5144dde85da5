// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "BoardText.h"
#include "game/PathSearch.h"

namespace pomavert {
namespace {

using test::Rows;
using test::StateWithBoard;

std::vector<Cell> PathOf(const GameState& state) {
  return {state.Path.begin() + 1, state.Path.begin() + 1 + state.PathLength};
}

bool AreNeighbours(Cell a, Cell b) {
  return std::abs(CellX(a) - CellX(b)) + std::abs(CellY(a) - CellY(b)) == 1;
}

// Checks what every walk must be: from start to target by orthogonal steps over
// empty cells, no cell twice, zeros after the end.
void ExpectWalkable(const GameState& state, Cell start, Cell target) {
  ASSERT_GE(state.PathLength, 2);
  EXPECT_EQ(state.Path[1], start);
  EXPECT_EQ(state.Path[state.PathLength], target);
  std::set<Cell> seen;
  for (int k = 1; k <= state.PathLength; ++k) {
    EXPECT_TRUE(seen.insert(state.Path[k]).second) << "cell " << int(state.Path[k]) << " twice";
    if (k > 1) {
      EXPECT_TRUE(AreNeighbours(state.Path[k - 1], state.Path[k])) << "step " << k;
      EXPECT_EQ(state.Board[state.Path[k]], Empty) << "step " << k;
    }
  }
  for (int k = state.PathLength + 1; k <= kMaxPath; ++k) EXPECT_EQ(state.Path[k], 0) << k;
}

struct TieBreakCase {
  Cell start, target;
  std::vector<Cell> path;
};

class ShortestWalkOnEmptyBoard : public ::testing::TestWithParam<TieBreakCase> {};

// Among equally short walks, tracing back down, left, up, right decides.
TEST_P(ShortestWalkOnEmptyBoard, FollowsTheTieBreak) {
  const auto& c = GetParam();
  GameState state;
  state.Board[c.start] = 3;
  state.Path.fill(77);  // leftovers of an earlier, longer walk
  ASSERT_TRUE(FindPath(state.Board, state, c.start, c.target));
  EXPECT_EQ(PathOf(state), c.path);
  ExpectWalkable(state, c.start, c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortestWalkOnEmptyBoard,
    ::testing::Values(
        TieBreakCase{11, 12, {11, 12}},
        TieBreakCase{11, 22, {11, 12, 22}},  // down, then right
        TieBreakCase{11, 99, {11, 12, 13, 14, 15, 16, 17, 18, 19, 29, 39, 49, 59, 69, 79, 89, 99}},
        TieBreakCase{55, 51, {55, 54, 53, 52, 51}},
        TieBreakCase{55, 15, {55, 45, 35, 25, 15}},
        TieBreakCase{99, 11, {99, 89, 79, 69, 59, 49, 39, 29, 19, 18, 17, 16, 15, 14, 13, 12, 11}},
        TieBreakCase{55, 66, {55, 56, 66}}));

TEST(FindPath, GoesRoundWallsOfEveryKind) {
  // Colour ball, fixed ball, both bombs and the blocked cell all stop the ball.
  GameState state = StateWithBoard(Rows{
      "1 3 . . . . . . .",
      ". B . . . . . . .",
      ". + . . . . . . .",
      ". x . . . . . . .",
      ". # . . . . . . .",
      ". 4 . . . . . . .",
      ". C . . . . . . .",
      ". 5 . . . . . . .",
      ". . . . . . . . .",
  });
  ASSERT_TRUE(FindPath(state.Board, state, 11, 31));
  EXPECT_EQ(state.PathLength, 19);  // down the first column, round the end, back up
  ExpectWalkable(state, 11, 31);
  EXPECT_EQ(state.Path[10], 29);
}

TEST(FindPath, WalledInTargetChangesNothing) {
  const Rows rows = {
      "1 . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . 2 #",  // (9,9) shut in by the blocked cell,
      ". . . . . . . C .",  // a fixed ball and the edges
  };
  GameState state = StateWithBoard(rows);
  ASSERT_TRUE(FindPath(state.Board, state, 11, 13));
  const auto pathBefore = state.Path;
  const auto boardBefore = state.Board.codes;

  EXPECT_FALSE(FindPath(state.Board, state, 11, 99));
  EXPECT_EQ(state.Path, pathBefore);
  EXPECT_EQ(state.PathLength, 3);
  EXPECT_EQ(state.Board.codes, boardBefore);
}

TEST(FindPath, RefusesAnOccupiedOrOffBoardTarget) {
  GameState state = StateWithBoard(Rows{
      "1 2 . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .",
  });
  EXPECT_FALSE(FindPath(state.Board, state, 11, 21));
  EXPECT_FALSE(FindPath(state.Board, state, 11, 11));
  EXPECT_FALSE(FindPath(state.Board, state, 11, 10));
  EXPECT_FALSE(FindPath(state.Board, state, 11, 0));
  EXPECT_EQ(state.PathLength, 0);
}

// A serpentine corridor: the shortest walk is 49 cells, more than the 40 the
// walk could once hold.
TEST(FindPath, LongSerpentineWalkFitsWhole) {
  GameState state = StateWithBoard(Rows{
      "1 . . . . . . . .",
      "2 3 4 5 6 7 1 2 .",
      ". . . . . . . . .",
      ". 3 4 5 6 7 1 2 3",
      ". . . . . . . . .",
      "4 5 6 7 1 2 3 4 .",
      ". . . . . . . . .",
      ". 5 6 7 1 2 3 4 5",
      ". . . . . . . . .",
  });
  std::vector<Cell> expected;
  for (int row = 1; row <= 9; row += 2) {
    const bool rightward = row % 4 == 1;
    for (int i = 1; i <= 9; ++i) expected.push_back(MakeCell(rightward ? i : 10 - i, row));
    if (row < 9) expected.push_back(MakeCell(rightward ? 9 : 1, row + 1));
  }
  ASSERT_TRUE(FindPath(state.Board, state, 11, 99));
  EXPECT_EQ(state.PathLength, 49);
  EXPECT_EQ(PathOf(state), expected);
  ExpectWalkable(state, 11, 99);
}

// A move exists when some ball that moves has an empty cell beside it; a
// diagonal gap, a fixed ball or the blocked cell next to free cells is none.
TEST(HasLegalMove, FindsABallThatCanStepIntoAFreeCell) {
  struct Case {
    const char* what;
    Rows rows;
    bool move;
  };
  const Case cases[] = {
      {"an empty board", {".........", ".........", ".........", ".........", ".........", ".........",
                          ".........", ".........", "........."}, false},
      {"only fixed balls and the blocked cell", {"A.......B", ".........", "....#....", ".........", ".........",
                                                 ".........", ".........", ".........", "C.......D"}, false},
      {"a ball walled in by fixed balls and the blocked cell", {"1A.......", "#........", ".........", ".........",
                                                                 ".........", ".........", ".........", ".........",
                                                                 "........."}, false},
      {"a bomb walled in, free cells only diagonal to it", {"A.A......", "+A.......", "A........", ".........",
                                                             ".........", ".........", ".........", ".........",
                                                             "........."}, false},
      {"a full board", {"123456712", "345671234", "567123456", "712345671", "234567123", "456712345",
                        "671234567", "123456712", "345671234"}, false},
      {"one ball on an empty board", {".........", ".........", ".........", ".........", "....3....",
                                      ".........", ".........", ".........", "........."}, true},
      {"a bomb beside a free cell", {"A.A......", "+........", "A........", ".........", ".........", ".........",
                                     ".........", ".........", "........."}, true},
      {"one free cell beside a ball in a full board", {"123456712", "345671234", "567123456", "712345671",
                                                       "2345.7123", "456712345", "671234567", "123456712",
                                                       "345671234"}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(HasLegalMove(test::ParseBoard(c.rows)), c.move) << c.what;
}

}  // namespace
}  // namespace pomavert
