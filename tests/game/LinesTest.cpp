// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "BoardText.h"
#include "game/Lines.h"

namespace pomavert {
namespace {

using test::CountEmpty;
using test::Rows;
using test::StateWithBoard;

// Checks how lines and bomb blasts are found, scored and cleared on boards written out as text. A
// line test moves a ball, lets FindLines store the length and cells for each direction in the
// state, then has AddLineScore read the lengths before RemoveLines sets them back to 0. A blast
// test does the same in two steps, with FindBlastCells filling a list that RemoveBlastCells
// empties. The cells are numbered column times ten plus row, so 19 is column 1, row 9, the bottom
// left corner.
std::vector<Cell> LineOf(const GameState& state, int d) {
  // The length counts the moved ball but the list leaves it out: a length of 5 gives the four
  // entries 1 to 4. Entry 0 is skipped, and the length must be at least 1 or the range would end
  // before it starts.
  return {state.LineCells[d].begin() + 1, state.LineCells[d].begin() + state.LineLength[d]};
}

// Moves the ball at `from` to `to`, as the board click does, and looks for lines.
bool MoveAndFindLines(GameState& state, Cell from, Cell to) {
  // The ball is copied before its old cell is emptied, so the two cells must differ. One cell
  // fills as another empties, which leaves FreeCells right without an update.
  state.Board[to] = state.Board[from];
  state.Board[from] = Empty;
  state.CurrentCell = to;
  return FindLines(state.Board, state, to);
}

struct SameColorCase {
  CellCode a, b;
  bool same;
};

// A fixed ball has its colour's code plus 10, so 13 matches 3. The codes 20, 21 and 23 match only
// themselves, and 10 does not match 0, so comparing last digits would not do. Two empty cells do
// match, so a match alone does not prove that there is a ball.
TEST(SameColor, MatchesColourAndItsFixedFormOnly) {
  const SameColorCase cases[] = {
      {3, 3, true},   {13, 3, true},  {3, 13, true},  {13, 13, true}, {18, 8, true},
      {20, 20, true}, {21, 21, true}, {23, 23, true}, {0, 0, true},   {4, 3, false},
      {14, 3, false}, {3, 14, false}, {20, 21, false}, {21, 20, false}, {20, 10, false},
      {23, 13, false}, {13, 23, false}, {3, 23, false}, {0, 3, false},  {10, 0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(SameColor(c.a, c.b), c.same) << int(c.a) << " vs " << int(c.b);
}

struct DirectionCase {
  const char* name;
  // Index into LineLength and LineCells: 1 is the column, 2 the row, 3 the diagonal falling to the
  // right and 4 the one rising to the right.
  int direction;
  Rows rows;
  Cell from, to;
  // With the ball landing on 54 in the column case, this is 53, 52 going up and then 55, 56 going
  // down. The ball's own cell is not listed.
  std::vector<Cell> line;  // first half-ray near to far, then the second
};

class LineThroughMovedBall : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(LineThroughMovedBall, IsFoundScoredAndRemoved) {
  const auto& c = GetParam();
  GameState state = StateWithBoard(c.rows);
  state.Score = 7;
  const int freeBefore = state.FreeCells;

  ASSERT_TRUE(MoveAndFindLines(state, c.from, c.to));
  // The ball counts itself, so a direction without a match has length 1, not 0.
  for (int d = 1; d <= 4; ++d) EXPECT_EQ(state.LineLength[d], d == c.direction ? 5 : 1) << "direction " << d;
  EXPECT_EQ(LineOf(state, c.direction), c.line);

  AddLineScore(state, state);
  EXPECT_EQ(state.PrevScore, 7);
  // A single line of five is worth 10 points, added to the 7 already there.
  EXPECT_EQ(state.Score, 17);

  RemoveLines(state, state);
  EXPECT_EQ(state.FreeCells, freeBefore + 5);
  EXPECT_EQ(CountEmpty(state.Board), state.FreeCells);
  EXPECT_EQ(state.Board[c.to], Empty);
  for (Cell cell : c.line) EXPECT_EQ(state.Board[cell], Empty) << int(cell);
  for (int d = 1; d <= 4; ++d) EXPECT_EQ(state.LineLength[d], 0);
}

// Each string is a row, top row first, and the place within it is the column. The ball that moves
// waits at 19, off the line it will complete. The case name becomes part of the test name, so it
// must be unique here and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    FourDirections, LineThroughMovedBall,
    ::testing::Values(
        DirectionCase{"Column", 1,
                      {". . . . . . . . .", ". . . . 2 . . . .", ". . . . 2 . . . .", ". . . . . . . . .",
                       ". . . . 2 . . . .", ". . . . 2 . . . .", ". . . . . . . . .", ". . . . . . . . .",
                       "2 . . . . . . . ."},
                      19, 54, {53, 52, 55, 56}},
        DirectionCase{"Row", 2,
                      {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                       ". 2 2 . 2 2 . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                       "2 . . . . . . . ."},
                      19, 45, {35, 25, 55, 65}},
        DirectionCase{"DiagonalDown", 3,
                      {". . . . . . . . .", ". 2 . . . . . . .", ". . 2 . . . . . .", ". . . . . . . . .",
                       ". . . . 2 . . . .", ". . . . . 2 . . .", ". . . . . . . . .", ". . . . . . . . .",
                       "2 . . . . . . . ."},
                      19, 44, {33, 22, 55, 66}},
        DirectionCase{"DiagonalUp", 4,
                      {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . 2 . . .",
                       ". . . . 2 . . . .", ". . . . . . . . .", ". . 2 . . . . . .", ". 2 . . . . . . .",
                       "2 . . . . . . . ."},
                      19, 46, {55, 64, 37, 28}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindLines, FixedBallCountsAsItsColourAtEitherEnd) {
  const Rows rows = {
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . 2 2 B 2 . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      "2 . . . . . . . 2",
  };
  // The balls stand in columns 3 to 6 of row 5, with the fixed one in column 5. Landing on 25
  // makes the line columns 2 to 6, landing on 75 columns 3 to 7.
  for (Cell target : {25, 75}) {
    // Built anew for each target, because the removal below empties the line.
    GameState state = StateWithBoard(rows);
    ASSERT_TRUE(MoveAndFindLines(state, 19, target)) << int(target);
    EXPECT_EQ(state.LineLength[2], 5);
    AddLineScore(state, state);
    RemoveLines(state, state);
    EXPECT_EQ(state.Board(5, 5), Empty) << "the fixed ball goes with the line";
    EXPECT_EQ(state.Score, 10);
  }
}

TEST(FindLines, MatchesAgainstTheMovedBallNotTheNeighbour) {
  GameState state = StateWithBoard(Rows{
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". 3 C 3 . C . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      "3 . . . . . . . .",
  });
  EXPECT_TRUE(MoveAndFindLines(state, 19, 55));
  // Cells 45, 35 and 25 to the left, 65 to the right and the ball itself make five, with plain and
  // fixed balls mixed.
  EXPECT_EQ(state.LineLength[2], 5);
}

TEST(FindLines, NewFixedBallCompletesALineOfItsColour) {
  GameState state = StateWithBoard(Rows{
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      "4 4 . 4 4 . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .",
  });
  // Written straight to the board, as no ball moves here. FreeCells is not brought up to date, so
  // this state is fit for finding lines but not for checking the count.
  state.Board(3, 5) = 14;
  EXPECT_TRUE(FindLines(state.Board, state, 35));
  EXPECT_EQ(state.LineLength[2], 5);
}

TEST(FindLines, BombsLineUpOnlyWithTheirOwnKind) {
  const Rows rows = {
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      "+ + . + + . . . .", "x x . x + . . . .", ". . . . . . . . .", ". . . . . . . . .",
      "+ x . . . . . . .",
  };
  GameState state = StateWithBoard(rows);
  EXPECT_TRUE(MoveAndFindLines(state, 19, 35));
  EXPECT_EQ(state.LineLength[2], 5);
  // The first move changed the board and the stored lengths, so the second starts from a fresh
  // state.
  state = StateWithBoard(rows);
  EXPECT_FALSE(MoveAndFindLines(state, 29, 36));
  // The moved bomb joins the three of its kind in columns 1, 2 and 4 of row 6; the other kind in
  // column 5 ends the run at four.
  EXPECT_EQ(state.LineLength[2], 4);
}

TEST(FindLines, FourOfAnotherColourIsNoLine) {
  GameState state = StateWithBoard(Rows{
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". 6 6 6 6 . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      "1 . . . . . . . .",
  });
  EXPECT_FALSE(MoveAndFindLines(state, 19, 65));
  // The lengths are written even when no line is found. The four 6s beside the ball do not count,
  // since a run is measured from the ball that moved.
  for (int d = 1; d <= 4; ++d) EXPECT_EQ(state.LineLength[d], 1);
}

struct BoardScoreCase {
  const char* name;
  Rows rows;
  Cell from, to;
  // The number of directions with five or more, the points for the whole move and the cells set
  // free. A ball shared by several lines is cleared once, so two fives free 5 + 5 - 1 = 9 cells.
  int lines, points, cleared;
};

class ScoreOfAMove : public ::testing::TestWithParam<BoardScoreCase> {};

TEST_P(ScoreOfAMove, FollowsTheTable) {
  const auto& c = GetParam();
  GameState state = StateWithBoard(c.rows);
  const int freeBefore = state.FreeCells;
  ASSERT_TRUE(MoveAndFindLines(state, c.from, c.to));
  int lines = 0;
  for (int d = 1; d <= 4; ++d) lines += state.LineLength[d] >= 5;
  EXPECT_EQ(lines, c.lines);
  AddLineScore(state, state);
  EXPECT_EQ(state.Score, c.points);
  RemoveLines(state, state);
  EXPECT_EQ(state.FreeCells - freeBefore, c.cleared);
  EXPECT_EQ(CountEmpty(state.Board), state.FreeCells);
}

// Points for several lines are not the sum of single ones: one five gives 10, but two give 45,
// three 120 and four 360. All lines in a case cross at the landing cell, so three fives clear 15 -
// 2 = 13 balls and four clear 20 - 3 = 17.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreOfAMove,
    ::testing::Values(
        BoardScoreCase{"SixWithTheBallInTheMiddle",
                       {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                        "5 5 5 . 5 5 . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                        ". . . . . . . . 5"},
                       99, 45, 1, 12, 6},
        BoardScoreCase{"WholeRowOfNine",
                       {". . . . . . . . .", ". . . . . . . . .", "7 7 7 7 . 7 7 7 7", ". . . . . . . . .",
                        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                        ". . . . . . . . 7"},
                       99, 53, 1, 35, 9},
        BoardScoreCase{"CrossOfTwoFives",
                       {". . . . . . . . .", ". . . . . . . . .", ". . . . 1 . . . .", ". . . . 1 . . . .",
                        ". . 1 1 . 1 1 . .", ". . . . 1 . . . .", ". . . . 1 . . . .", ". . . . . . . . .",
                        "1 . . . . . . . ."},
                       19, 55, 2, 45, 9},
        BoardScoreCase{"FiveAndSix",
                       {". . . . . . . . .", ". . . . . . . . .", ". . . . 1 . . . .", ". . . . 1 . . . .",
                        ". 1 1 1 . 1 1 . .", ". . . . 1 . . . .", ". . . . 1 . . . .", ". . . . . . . . .",
                        "1 . . . . . . . ."},
                       19, 55, 2, 51, 10},
        BoardScoreCase{"ThreeFives",
                       {". . . . . . . . .", ". . . . . . . . .", ". . 1 . 1 . . . .", ". . . 1 1 . . . .",
                        ". . 1 1 . 1 1 . .", ". . . . 1 1 . . .", ". . . . 1 . 1 . .", ". . . . . . . . .",
                        "1 . . . . . . . ."},
                       19, 55, 3, 120, 13},
        BoardScoreCase{"FourFives",
                       {". . . . . . . . .", ". . . . . . . . .", ". . 1 . 1 . 1 . .", ". . . 1 1 1 . . .",
                        ". . 1 1 . 1 1 . .", ". . . 1 1 1 . . .", ". . 1 . 1 . 1 . .", ". . . . . . . . .",
                        "1 . . . . . . . ."},
                       19, 55, 4, 360, 17}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AddLineScore, StopsAt32767) {
  GameState state;
  // Entry 0 is unused. The lengths and the score are set by hand, with no balls placed, because
  // the points follow from the lengths.
  state.LineLength = {0, 5, 5, 1, 1};  // a cross: 45 points
  state.Score = 32760;
  AddLineScore(state, state);
  EXPECT_EQ(state.PrevScore, 32760);
  // 32760 + 45 would be 32805, more than a 16-bit score can hold, so it stops at the largest
  // value.
  EXPECT_EQ(state.Score, 32767);
  AddLineScore(state, state);
  EXPECT_EQ(state.PrevScore, 32767);
  EXPECT_EQ(state.Score, 32767);
}

TEST(AddLineScore, WithoutLinesOnlyRemembersTheScore) {
  GameState state;
  state.LineLength = {0, 4, 1, 2, 3};
  state.Score = 120;
  // An old value that must be overwritten, or the move would seem to have earned 120 - 50 = 70
  // points.
  state.PrevScore = 50;
  AddLineScore(state, state);
  EXPECT_EQ(state.Score, 120);
  EXPECT_EQ(state.PrevScore, 120);
}

struct BlastCase {
  const char* name;
  Rows rows;
  Cell bomb;
  // A plus bomb looks left, right, up and down: 45, 65, 54, 56 around 55. A diagonal one looks up
  // left, down right, up right and down left: 44, 66, 64, 46. The bomb itself is not listed.
  std::vector<Cell> blasted;  // in the order examined
};

class BombBlast : public ::testing::TestWithParam<BlastCase> {};

TEST_P(BombBlast, ClearsTheBombAndItsOccupiedNeighbours) {
  const auto& c = GetParam();
  GameState state = StateWithBoard(c.rows);
  // FindBlastCells is given no cell, so the bomb's place has to be in the state before the call.
  state.CurrentCell = c.bomb;
  const int freeBefore = state.FreeCells;
  const BoardGrid before = state.Board;

  FindBlastCells(state.Board, state);
  ASSERT_EQ(state.BlastCount, static_cast<int>(c.blasted.size()));
  // BlastCells is filled from index 1, the expected list from 0.
  for (int i = 1; i <= state.BlastCount; ++i) EXPECT_EQ(state.BlastCells[i], c.blasted[i - 1]) << i;

  RemoveBlastCells(state, state);
  EXPECT_EQ(state.BlastCount, 0);
  // The extra 1 is the bomb's own cell, which is freed even when nothing around it is hit.
  EXPECT_EQ(state.FreeCells, freeBefore + 1 + static_cast<int>(c.blasted.size()));
  EXPECT_EQ(CountEmpty(state.Board), state.FreeCells);
  EXPECT_EQ(state.Board[c.bomb], Empty);
  for (Cell cell : c.blasted) EXPECT_EQ(state.Board[cell], Empty) << int(cell);
  int untouched = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) untouched += state.Board(x, y) == before(x, y);
  // Cells that were empty before count as untouched too. With four neighbours hit, 81 - 1 - 4 = 76
  // cells must be as they were.
  EXPECT_EQ(untouched, 81 - 1 - static_cast<int>(c.blasted.size()));
}

// In the corner cases neighbours off the board are left out: a plus bomb at 11 hits 21 and 12 and
// spares the ball at 22, while a diagonal one hits only 22. A blocked cell counts as occupied, so
// a blast frees it like a ball. In the last case the balls stand only on the diagonals, out of a
// plus bomb's reach.
INSTANTIATE_TEST_SUITE_P(
    Cases, BombBlast,
    ::testing::Values(
        BlastCase{"PlusInTheMiddle",
                  {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . 1 3 8 . . .",
                   ". . . 2 + 4 . . .", ". . . 7 5 6 . . .", ". . . . . . . . .", ". . . . . . . . .",
                   ". . . . . . . . ."},
                  55, {45, 65, 54, 56}},
        BlastCase{"DiagonalInTheMiddle",
                  {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . 1 3 8 . . .",
                   ". . . 2 x 4 . . .", ". . . 7 5 6 . . .", ". . . . . . . . .", ". . . . . . . . .",
                   ". . . . . . . . ."},
                  55, {44, 66, 64, 46}},
        BlastCase{"PlusInTheTopLeftCorner",
                  {"+ 1 . . . . . . .", "2 3 . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                   ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                   ". . . . . . . . ."},
                  11, {21, 12}},
        BlastCase{"DiagonalInTheTopLeftCorner",
                  {"x 1 . . . . . . .", "2 3 . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                   ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                   ". . . . . . . . ."},
                  11, {22}},
        BlastCase{"DiagonalInTheBottomRightCorner",
                  {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                   ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . 4 5",
                   ". . . . . . . 6 x"},
                  99, {88}},
        BlastCase{"ClearsTheBlockedCellFixedBallsAndBombs",
                  {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . # . . . .",
                   ". . . x + C . . .", ". . . . 6 . . . .", ". . . . . . . . .", ". . . . . . . . .",
                   ". . . . . . . . ."},
                  55, {45, 65, 54, 56}},
        BlastCase{"NothingAround",
                  {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . 1 . 1 . . .",
                   ". . . . + . . . .", ". . . 1 . 1 . . .", ". . . . . . . . .", ". . . . . . . . .",
                   ". . . . . . . . ."},
                  55, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomavert
