// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>

#include "TurnFixture.h"
#include "game/TextBoard.h"

namespace pomavert::test {
namespace {

// ---------------------------------------------------------------- selection

TEST_F(TurnTest, SelectedBallJumpsThroughItsSevenPhases) {
  // Each string is a row from top to bottom, and a character's place in it is the column, both
  // counted from 1. The 3 in the second place of the third string therefore stands on (2, 3).
  // Digits are plain balls, capital letters fixed balls, '+' and 'x' bombs and '#' the blocked
  // cell.
  Start({".........", ".........", ".3.......", ".........", ".........", ".........", ".........",
         ".........", "........."});
  Click(2, 3);
  ASSERT_EQ(controller.Phase(), TurnPhase::Selected);
  EXPECT_EQ(timers.Interval(TurnTimer::BallJump), 60);
  // The jump is ticked directly instead of through the simulated timers, so there is exactly one
  // call per expected frame.
  for (int i = 0; i < 8; ++i) controller.JumpTick();

  std::vector<int> frames;
  for (const Drawn& d : view.Of(Drawn::Ball)) {
    // Drawn positions are pixels from the board's corner, (cell - 1) * 36: column 2 gives 36 and
    // row 3 gives 72.
    EXPECT_EQ(d.a, 36);
    EXPECT_EQ(d.b, 72);
    EXPECT_EQ(d.c, 3);
    frames.push_back(d.d);
  }
  // One round is the seven frames 2, 3, 4, 4, 3, 2, 1. The eighth tick shows 2 again, which proves
  // that the jump wraps around.
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 4, 3, 2, 1, 2}));
  // Every frame wipes the cell first, and only that cell.
  for (const Drawn& d : view.Of(Drawn::Repaint)) EXPECT_TRUE(d.a == 2 && d.b == 3);
  EXPECT_EQ(view.Of(Drawn::Repaint).size(), 8u);
}

TEST_F(TurnTest, ClickingBallsMovesTheSelectionAndFixedBallsCancelIt) {
  Start({".........", ".4.......", ".........", ".........", ".........", ".....5...", ".........",
         ".......C.", "........."});
  Click(2, 2);
  controller.JumpTick();
  controller.JumpTick();
  Click(2, 2);  // the selected ball again: the jump starts over
  EXPECT_EQ(state.JumpPhase, 12);
  // A cell is packed as x * 10 + y, so 22 is (2, 2) and 66 below is (6, 6).
  EXPECT_EQ(state.SelectedCell, 22);

  // Empties the log, so that the counts below cover nothing but what the next click draws.
  view.Clear();
  Click(6, 6);  // another ball: the first comes to rest
  ASSERT_EQ(view.Of(Drawn::Ball).size(), 1u);
  const Drawn rest = view.Of(Drawn::Ball)[0];
  EXPECT_EQ(rest.a, 36);
  EXPECT_EQ(rest.b, 36);
  EXPECT_EQ(rest.c, 4);
  // Frame 1 is the ball at rest. Without this drawing the first ball would stay on screen in the
  // middle of its jump.
  EXPECT_EQ(rest.d, 1);
  EXPECT_EQ(state.SelectedCell, 66);
  EXPECT_EQ(controller.Phase(), TurnPhase::Selected);

  view.Clear();
  Click(8, 8);  // a fixed ball cancels, and the jumping ball is shown at rest
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
  EXPECT_FALSE(timers.IsRunning(TurnTimer::BallJump));
  ASSERT_EQ(view.Of(Drawn::Ball).size(), 1u);
  // 180 = (6 - 1) * 36, so the ball put to rest is the one on (6, 6) and not the fixed ball that
  // was clicked.
  EXPECT_EQ(view.Of(Drawn::Ball)[0].a, 180);
  EXPECT_EQ(view.Of(Drawn::Ball)[0].d, 1);

  Click(8, 8);  // a fixed ball is never selected
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
}

TEST_F(TurnTest, WalledOffTargetKeepsTheBallSelectedAndTheBlockedCellCancels) {
  // Balls walk in four directions and not diagonally, so the 2 to the right and the 3 below shut
  // the ball in the corner in. The target (6, 6) is empty but cannot be reached.
  Start({"12.......", "3........", ".........", ".........", "....#....", ".........", ".........",
         ".........", "........."});
  Click(1, 1);
  Click(6, 6);
  // An empty cell out of reach is no cancel: the ball stays selected and goes on jumping, and the
  // player can pick another target.
  EXPECT_EQ(controller.Phase(), TurnPhase::Selected);
  EXPECT_TRUE(timers.IsRunning(TurnTimer::BallJump));
  EXPECT_TRUE(view.Sounds().empty());
  EXPECT_EQ(state.Board(1, 1), 1);

  Click(5, 5);  // the blocked cell
  // Unlike an unreachable empty cell, the blocked cell ends the selection, just as a fixed ball
  // does.
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
  EXPECT_FALSE(timers.IsRunning(TurnTimer::BallJump));
}

// Where a released button lands: the pixel is rounded and divided by 36
// truncating toward zero, so up to 35 pixels before the board is cell 1.
struct ClickCase {
  const char* what;
  MouseButton button;
  // Pixels from the board's top left corner. They are fractional and may be negative, because
  // rounding and releases outside the board are part of what is tested.
  double x, y;
  // Packed as x * 10 + y. Cells on the board start at 11, which leaves 0 free to mean none.
  Cell selected;  // 0: nothing selected
};

// TurnTest already is a gtest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class BoardClickGeometry : public TurnTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(BoardClickGeometry, SelectsTheCellTheReleaseFallsIn) {
  // Balls stand on (1, 1), (5, 1), (1, 5) and (9, 9), the cells that the hits in the list below
  // should land in. A release counted into a neighbouring cell would select nothing.
  Start({"1...2....", ".........", ".........", ".........", "3........", ".........", ".........",
         ".........", "........4"});
  const ClickCase& c = GetParam();
  controller.BoardClick(c.button, c.x, c.y);
  EXPECT_EQ(controller.Phase(), c.selected ? TurnPhase::Selected : TurnPhase::Waiting) << c.what;
  // The cell is compared just for the cases that select something; for the others the phase is the
  // whole check.
  if (c.selected) {
    EXPECT_EQ(state.SelectedCell, c.selected) << c.what;
  }
}

// The column is the rounded pixel / 36 + 1. So -35.4 rounds to -35, gives 0 and lands in column 1,
// while -36 gives -1 and column 0, off the board. On the far side there is no such margin: 323 /
// 36 = 8 is column 9, but 324 / 36 = 9 is column 10, already outside.
INSTANTIATE_TEST_SUITE_P(
    Releases, BoardClickGeometry,
    ::testing::Values(ClickCase{"left on a ball", MouseButton::Left, Mid(5), Mid(1), 51},
                      ClickCase{"right button", MouseButton::Right, Mid(5), Mid(1), 0},
                      ClickCase{"middle button", MouseButton::Middle, Mid(5), Mid(1), 0},
                      ClickCase{"10 px left of the board", MouseButton::Left, -10, Mid(5), 15},
                      ClickCase{"36 px left of the board", MouseButton::Left, -36, Mid(5), 0},
                      ClickCase{"35.4 px left rounds to 35", MouseButton::Left, -35.4, Mid(5), 15},
                      ClickCase{"10 px above the board", MouseButton::Left, Mid(5), -10, 51},
                      ClickCase{"top-left pixel", MouseButton::Left, 0, 0, 11},
                      ClickCase{"bottom-right pixel", MouseButton::Left, 323, 323, 99},
                      ClickCase{"just right of the board", MouseButton::Left, 324, 323, 0},
                      ClickCase{"empty cell", MouseButton::Left, Mid(2), Mid(2), 0}));

TEST_F(TurnTest, ReleaseLeftOfTheBoardMovesToColumnOneOnlyWithin35Pixels) {
  Start({"....2....", ".........", ".........", ".........", ".........", ".........", ".........",
         ".........", "........."});
  Click(5, 1);
  controller.BoardClick(MouseButton::Left, -36, Mid(3));
  // A release off the board is ignored and does not cancel, so the ball is still selected for the
  // next click.
  EXPECT_EQ(controller.Phase(), TurnPhase::Selected);

  controller.BoardClick(MouseButton::Left, -10, Mid(3));
  EXPECT_EQ(controller.Phase(), TurnPhase::Moving);
  EXPECT_EQ(state.CurrentCell, 13);
  // The board holds the ball on its target as soon as the move starts. The walk that follows is
  // just shown, so code that reads the board during the walk sees the ball at its destination.
  EXPECT_EQ(state.Board(1, 3), 2);
  EXPECT_EQ(state.Board(5, 1), 0);
  EXPECT_FALSE(view.boardEnabled);
}

// ---------------------------------------------------------------- the walk

struct WalkCase {
  // Columns in row 4; the ball walks from one to the other.
  int fromX, toX;
  // Left edge of the ball in pixels for each of the five frames.
  std::vector<int> xs;
};

class NeighbourWalk : public TurnTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(NeighbourWalk, ShowsFiveFramesAndEndsOnTheSixthTick) {
  const WalkCase& w = GetParam();
  std::string row(9, '.');
  // The row is built in a local string that lives to the end of the test, so the pointer handed to
  // Start stays valid. Columns count from 1 and string places from 0, hence the - 1.
  row[w.fromX - 1] = '1';
  Start({".........", ".........", ".........", row.c_str(), ".........", ".........", ".........",
         ".........", "........."});
  // Settles where the three new balls land after the walk, in column 9 and away from row 4. It has
  // to be queued before the walk ends, because the cells are drawn then.
  random.Feed({CellDraw(9, 9), CellDraw(9, 8), CellDraw(9, 7)});
  Move(w.fromX, 4, w.toX, 4);
  ASSERT_EQ(controller.Phase(), TurnPhase::Moving);
  EXPECT_EQ(timers.Interval(TurnTimer::Move), 15);
  view.Clear();

  std::vector<int> steps;
  for (int tick = 1; tick <= 5; ++tick) {
    // Read before the tick, so this is the step that the tick is about to draw.
    steps.push_back(state.MoveStep);
    ASSERT_EQ(timers.Step(controller), TurnTimer::Move);
    EXPECT_EQ(controller.Phase(), TurnPhase::Moving) << "tick " << tick;
  }
  // Step 5 is the ball on its starting cell and step 10 the ball on the next one. Step 6 is left
  // out, so the first visible shift is 2/5 of a cell.
  EXPECT_EQ(steps, (std::vector<int>{5, 7, 8, 9, 10}));
  ASSERT_EQ(timers.Step(controller), TurnTimer::Move);
  EXPECT_EQ(controller.Phase(), TurnPhase::Arriving);
  // Five ticks draw and the sixth ends the walk, each after 15 ms: 90 ms for a walk of one cell.
  EXPECT_EQ(timers.Now(), 6 * 15);

  std::vector<int> xs;
  for (const Drawn& d : view.Of(Drawn::Ball)) {
    xs.push_back(d.a);
    EXPECT_EQ(d.b, 108);
    EXPECT_EQ(d.d, 1);
  }
  EXPECT_EQ(xs, w.xs);
}

INSTANTIATE_TEST_SUITE_P(Directions, NeighbourWalk,
                         ::testing::Values(WalkCase{4, 5, {108, 122, 130, 137, 144}},
                                           WalkCase{5, 4, {144, 130, 122, 115, 108}},
                                           WalkCase{5, 6, {144, 158, 166, 173, 180}}));

TEST_F(TurnTest, WalkRepaintsOnlyTheTwoCellsOfItsStep) {
  Start({".........", ".........", ".........", "...1.....", ".........", ".........", ".........",
         ".........", "........."});
  random.Feed({CellDraw(9, 9), CellDraw(9, 8), CellDraw(9, 7)});
  Move(4, 4, 4, 7);  // three steps down
  view.Clear();
  // The first frame repaints nothing; then the four frames of each step
  // (2/5, 3/5, 4/5 and on the next cell) wipe the cell it leaves and the
  // cell it enters.
  for (int tick = 0; tick < 4 * 3 + 1; ++tick) {
    // Marks the end of the log before the tick, so that the entries after it are the ones this
    // tick added.
    const std::size_t before = view.log.size();
    timers.Step(controller);
    std::vector<std::pair<int, int>> repainted;
    for (std::size_t i = before; i < view.log.size(); ++i)
      if (view.log[i].kind == Drawn::Repaint) repainted.emplace_back(view.log[i].a, view.log[i].b);
    // Ticks 1 to 4 leave row 4, ticks 5 to 8 row 5 and ticks 9 to 12 row 6. For tick 0 the value
    // is not used.
    const int leaving = 4 + (tick - 1) / 4;
    const auto expected = tick == 0 ? std::vector<std::pair<int, int>>{}
                                    : std::vector<std::pair<int, int>>{{4, leaving}, {4, leaving + 1}};
    EXPECT_EQ(repainted, expected) << "tick " << tick;
  }
  EXPECT_EQ(view.Of(Drawn::Ball).back().b, 216);
  EXPECT_EQ(controller.Phase(), TurnPhase::Moving);
  // The fourteenth tick ends the walk: one first frame, four for each of the three steps, and this
  // one.
  timers.Step(controller);
  EXPECT_EQ(controller.Phase(), TurnPhase::Arriving);
}

TEST_F(TurnTest, ClicksWhileTheBoardIsLockedAreDropped) {
  Start({"1...2....", ".........", ".........", ".........", ".........", ".........", ".........",
         ".........", "........."});
  random.Feed({CellDraw(9, 9), CellDraw(9, 8), CellDraw(9, 7)});
  Move(1, 1, 1, 5);
  // This ball could be selected if the board were open. A click that got through would start the
  // jump timer during the walk.
  Click(5, 1);
  EXPECT_EQ(controller.Phase(), TurnPhase::Moving);
  EXPECT_FALSE(timers.IsRunning(TurnTimer::BallJump));
}

// ---------------------------------------------------------------- removal

TEST_F(TurnTest, LineRemovalCountsUpFromFrame14AndUnlocksOneTickAfterTheScore) {
  // The 2 in the far corner takes no part in the line. It keeps the board from being emptied,
  // which would bring new balls and another phase.
  Start({"1111.....", "....1....", ".........", ".........", ".........", ".........", ".........",
         ".........", "........2"});
  const auto freeBefore = state.FreeCells;
  Move(5, 2, 5, 1);
  // A walk of one cell takes six ticks, and the sixth already starts the removal.
  for (int i = 0; i < 6; ++i) timers.Step(controller);
  ASSERT_EQ(controller.Phase(), TurnPhase::Removing);
  EXPECT_EQ(timers.Interval(TurnTimer::Disappear), 25);
  ASSERT_EQ(view.Of(Drawn::Strip).size(), 1u);
  EXPECT_EQ(view.Of(Drawn::Strip)[0].a, 1);
  // The state gets all ten points when the removal starts. The numbers shown later just catch up
  // with it, so a game saved during the animation has the full score.
  EXPECT_EQ(state.Score, 10);
  view.Clear();

  // Run tick by tick, noting what each one did.
  struct Tick {
    TurnTimer timer;
    // The removal frame as it stands after the tick.
    int frame;
    std::vector<int> scores;
    bool enabled;
    // Whether the count-up timer runs after the tick; the first record with this set is the tick
    // that started it.
    bool counting;
  };
  std::vector<Tick> ticks;
  while (timers.AnyRunning()) {
    const std::size_t before = view.log.size();
    const TurnTimer t = *timers.Step(controller);
    Tick tick{t, state.AnimFrame, {}, view.boardEnabled, timers.IsRunning(TurnTimer::Score)};
    for (std::size_t i = before; i < view.log.size(); ++i)
      if (view.log[i].kind == Drawn::Score) tick.scores.push_back(view.log[i].a);
    ticks.push_back(tick);
    // Ends the test if the timers keep restarting each other, instead of looping for ever.
    ASSERT_LT(ticks.size(), 200u);
  }

  // Frames 1..17 cover the five cells; frame 18 draws nothing.
  const auto frames = view.Of(Drawn::Disappear);
  ASSERT_EQ(frames.size(), 17u * 5);
  // Five cells are drawn per frame and frames count from 1, so entries 0 to 4 belong to frame 1
  // and entries 5 to 9 to frame 2.
  for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i].c, static_cast<int>(i / 5) + 1);
  EXPECT_EQ(frames[4].a, 144);  // the completing ball comes last
  EXPECT_EQ(frames[4].b, 0);
  ExpectEachFrameOnAFreshTile(Drawn::Disappear);
  // Frame 18 wipes the line and the completing ball before they go.
  EXPECT_EQ(RepaintsAfterLast(Drawn::Disappear),
            (std::vector<std::pair<int, int>>{{4, 1}, {3, 1}, {2, 1}, {1, 1}, {5, 1}}));

  // The count-up starts with the 14th removal tick.
  int disappearTicks = 0;
  // Removal and count-up ticks are mixed in the records, so the removal ticks are counted on their
  // own up to the first record with the count-up running.
  for (const Tick& t : ticks) {
    if (t.timer == TurnTimer::Disappear) ++disappearTicks;
    if (t.counting) {
      EXPECT_EQ(disappearTicks, 14);
      EXPECT_EQ(t.frame, 14);
      EXPECT_EQ(timers.Interval(TurnTimer::Score), 35);
      break;
    }
  }
  // The line's sound is the whole list: a move that makes a line brings no new balls, and so no
  // arrival sound.
  EXPECT_EQ(view.Sounds(), (std::vector<std::string>{"5.wav"}));

  // 1, 2, ..., 10, one per count-up tick; the board opens on the tick after 10.
  std::vector<int> shown;
  std::size_t reached = 0;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    for (int s : ticks[i].scores) shown.push_back(s);
    if (!ticks[i].scores.empty() && ticks[i].scores.back() == 10) reached = i;
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  for (std::size_t i = 0; i + 1 < ticks.size(); ++i) EXPECT_FALSE(ticks[i].enabled) << i;
  // `reached` is the index of the tick that showed 10. Exactly one tick follows it, so the size is
  // that index plus 2.
  EXPECT_EQ(ticks.size(), reached + 2);
  EXPECT_EQ(ticks.back().timer, TurnTimer::Score);
  EXPECT_TRUE(ticks.back().scores.empty());
  EXPECT_TRUE(ticks.back().enabled);

  // The line is gone and nothing new arrived.
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(state.Board(x, 1), 0);
  // The move itself leaves the number of free cells as it was, so the whole difference is the five
  // balls removed.
  EXPECT_EQ(state.FreeCells, freeBefore + 5);
  EXPECT_TRUE(view.Of(Drawn::Next).empty());
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
}

TEST_F(TurnTest, ScoreAtItsCeilingStillWaitsForTheRemovalBeforeUnlocking) {
  Start({"1111.....", "....1....", ".........", ".........", ".........", ".........", ".........",
         ".........", "........2"},
        32765);
  // 32765 + 10 would pass the ceiling of 32767, so the count-up has two numbers to show instead of
  // ten and is over much sooner. The removal still has frames to run when the count-up begins.
  Move(5, 2, 5, 1);
  while (timers.AnyRunning()) {
    timers.Step(controller);
    // While the removal timer runs, the phase has to stay Removing, even if the last number is
    // already shown. Opening the board earlier would let a click meet balls that are about to go.
    if (timers.IsRunning(TurnTimer::Disappear)) {
      EXPECT_EQ(controller.Phase(), TurnPhase::Removing);
    }
    ASSERT_LT(timers.Now(), 5000);
  }
  EXPECT_EQ(state.Score, 32767);
  std::vector<int> shown;
  for (const Drawn& d : view.Of(Drawn::Score)) shown.push_back(d.a);
  EXPECT_EQ(shown, (std::vector<int>{32766, 32767}));
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(state.Board(x, 1), 0);
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
}

// ---------------------------------------------------------------- blast

TEST_F(TurnTest, MovedBombBlastsItsNeighboursAndBringsNoNewBalls) {
  Start({".........", ".........", ".........", "....3....", "++++.2...", "....+....", ".........",
         ".........", "........."});
  const auto freeBefore = state.FreeCells;
  const auto next = state.NextBalls;
  // From (5, 6) the bomb goes up one cell, next to the bomb on (4, 5), the 2 on (6, 5) and the 3
  // on (5, 4). The cell it left is empty, so the blast has three neighbours to take.
  Move(5, 6, 5, 5);  // completes a row of five bombs, but bombs blast
  for (int i = 0; i < 6; ++i) timers.Step(controller);
  ASSERT_EQ(controller.Phase(), TurnPhase::Blasting);
  // The blast runs on the same timer as the removal of a line, but at 50 ms instead of 25.
  EXPECT_EQ(timers.Interval(TurnTimer::Disappear), 50);
  EXPECT_TRUE(view.Of(Drawn::Strip).empty());

  int tick = 0;
  while (timers.AnyRunning()) {
    timers.Step(controller);
    ++tick;
    // The sound belongs to the fifth frame: silence before it, and the list after the loop shows
    // that it is not repeated.
    if (tick == 5) {
      EXPECT_EQ(view.Sounds(), (std::vector<std::string>{"4.wav"}));
    }
    if (tick < 5) {
      EXPECT_TRUE(view.Sounds().empty());
    }
    ASSERT_LT(tick, 100);
  }
  EXPECT_EQ(tick, 11);
  EXPECT_EQ(view.Sounds(), (std::vector<std::string>{"4.wav"}));

  // Eleven frames on the three occupied neighbours and the bomb.
  const auto frames = view.Of(Drawn::Blast);
  ASSERT_EQ(frames.size(), 11u * 4);
  // 144 = (5 - 1) * 36 in both directions: the bomb is the last of the four cells drawn in a
  // frame.
  EXPECT_EQ(frames[3].a, 144);
  EXPECT_EQ(frames[3].b, 144);
  EXPECT_EQ(frames.back().c, 11);
  ExpectEachFrameOnAFreshTile(Drawn::Blast);
  // Frame 11 is wiped in its own tick, before the unlock.
  EXPECT_EQ(RepaintsAfterLast(Drawn::Blast),
            (std::vector<std::pair<int, int>>{{4, 5}, {6, 5}, {5, 4}, {5, 5}}));
  EXPECT_EQ(view.log.back().kind, Drawn::Lock);

  EXPECT_EQ(state.Board(4, 5), 0);
  EXPECT_EQ(state.Board(6, 5), 0);
  EXPECT_EQ(state.Board(5, 4), 0);
  EXPECT_EQ(state.Board(5, 5), 0);
  // This bomb is two cells from the centre. It survives although its neighbour on (4, 5) was blown
  // up, so a blast sets off no chain.
  EXPECT_EQ(state.Board(3, 5), PlusBomb);
  EXPECT_EQ(state.FreeCells, freeBefore + 4);
  // Balls taken by a blast score nothing, and the coming balls stay the same for the next turn.
  EXPECT_EQ(state.Score, 0);
  EXPECT_FALSE(state.BombMoved);
  EXPECT_EQ(state.NextBalls, next);
  EXPECT_TRUE(view.Of(Drawn::Next).empty());
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
}

TEST_F(TurnTest, NewGameDuringABlastMakesTheNextMoveAnOrdinaryOne) {
  Start({".........", ".........", ".........", ".........", ".........", "....x....", ".........",
         ".........", "........."});
  Move(5, 6, 5, 5);
  // Six ticks for the walk and three for the blast, which stops the test in the middle of the
  // eleven frames.
  for (int i = 0; i < 6 + 3; ++i) timers.Step(controller);
  ASSERT_EQ(controller.Phase(), TurnPhase::Blasting);
  ASSERT_EQ(state.AnimFrame, 3);

  // A new game: three colours, three cells, three colours.
  random.Feed({0, 0, 0, CellDraw(1, 1), CellDraw(2, 2), CellDraw(3, 3), 0, 0, 0});
  controller.BeginGame(std::nullopt);
  // A flag left over from the abandoned blast would make the next ordinary move be handled as a
  // bomb's.
  EXPECT_FALSE(state.BombMoved);
  EXPECT_FALSE(timers.AnyRunning());
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
  // 81 cells less the three starting balls. The first colour draw of 0 gives colour 1, the ball
  // found on (1, 1) below.
  EXPECT_EQ(state.FreeCells, 78);
  EXPECT_EQ(state.Board(1, 1), 1);

  random.Feed({CellDraw(9, 9), CellDraw(9, 8), CellDraw(9, 7)});
  Move(1, 1, 1, 2);
  for (int i = 0; i < 6; ++i) timers.Step(controller);
  // Six ticks bring the walk to its end, and the turn goes on to new balls and not to a blast.
  EXPECT_EQ(controller.Phase(), TurnPhase::Arriving);
}

// ---------------------------------------------------------------- new balls

class ArrivalTest : public TurnTest {
 protected:
  // Moves the ball at (1, 9) one cell right: no line, so the coming balls
  // arrive on the three cells given.
  void MoveAndPlace(std::array<CellCode, 4> next, std::array<std::pair<int, int>, 3> cells) {
    // The coming balls are the entries 1 to 3, in the order they are placed; the tests leave entry
    // 0 at 0. They are set after Start, which has already chosen coming balls of its own.
    state.NextBalls = next;
    random.Feed({CellDraw(cells[0].first, cells[0].second), CellDraw(cells[1].first, cells[1].second),
                 CellDraw(cells[2].first, cells[2].second)});
    Move(1, 9, 2, 9);
    // Runs the walk and stops at its end, before the first ball is shown. If there is room the
    // phase is now Arriving; otherwise the game is over.
    for (int i = 0; i < 6; ++i) timers.Step(controller);
  }

  // The score numbers drawn since the log was last cleared, in order.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (const Drawn& d : view.Of(Drawn::Score)) out.push_back(d.a);
    return out;
  }
};

TEST_F(ArrivalTest, ThreeBallsArriveOnePerTickAndTheTurnEndsWithTheNextPreview) {
  Start({".........", ".........", ".........", ".........", ".........", ".........", ".........",
         ".........", "5........"});
  MoveAndPlace({0, 2, 13, PlusBomb}, {{{5, 5}, {6, 6}, {7, 7}}});
  ASSERT_EQ(controller.Phase(), TurnPhase::Arriving);
  EXPECT_EQ(timers.Interval(TurnTimer::NewThree), 140);
  // The arrival sound comes once, at the end of the walk, and not with each ball.
  EXPECT_EQ(view.Sounds(), (std::vector<std::string>{"2.wav"}));
  view.Clear();

  for (int i = 0; i < 3; ++i) timers.Step(controller);
  // The walk's 6 * 15 = 90 ms and three arrivals of 140 ms each.
  EXPECT_EQ(timers.Now(), 90 + 420);
  const auto balls = view.Of(Drawn::Ball);
  ASSERT_EQ(balls.size(), 3u);
  EXPECT_EQ(std::make_tuple(balls[0].a, balls[0].b, balls[0].c, balls[0].d), std::make_tuple(144, 144, 2, 1));
  // The fixed ball 13 is drawn with colour 3 and frame 6, where a plain ball at rest uses frame 1.
  // The bomb after it is drawn as row 10 with frame 1.
  EXPECT_EQ(std::make_tuple(balls[1].a, balls[1].b, balls[1].c, balls[1].d), std::make_tuple(180, 180, 3, 6));
  EXPECT_EQ(std::make_tuple(balls[2].a, balls[2].b, balls[2].c, balls[2].d), std::make_tuple(216, 216, 10, 1));
  EXPECT_TRUE(view.Of(Drawn::Repaint).empty());  // the cells were empty
  EXPECT_FALSE(timers.AnyRunning());
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
  EXPECT_EQ(view.Of(Drawn::Next).size(), 1u);
  // The preview is the last thing drawn, after the board has been opened.
  EXPECT_EQ(view.log.back().kind, Drawn::Next);
}

TEST_F(ArrivalTest, TwoNewBallsCompletingTwoLinesScoreTwiceInPlacingOrder) {
  Start({"1111....2", "........2", "........2", "........2", ".........", ".........", ".........",
         ".........", "5........"});
  // The 1 on (5, 1) completes the top row and the 2 on (9, 5) the right column. The 3 on (3, 7)
  // completes nothing and has to stay.
  MoveAndPlace({0, 1, 2, 3}, {{{5, 1}, {9, 5}, {3, 7}}});
  timers.RunTurn(controller);

  EXPECT_EQ(view.Sounds(), (std::vector<std::string>{"2.wav", "5.wav", "5.wav"}));
  const auto strips = view.Of(Drawn::Strip);
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_EQ(strips[0].a, 1);
  EXPECT_EQ(strips[1].a, 2);
  std::vector<int> expected;
  // The second count-up goes on from the 10 of the first, so together they show 1 to 20 with no
  // number twice.
  for (int s = 1; s <= 20; ++s) expected.push_back(s);
  EXPECT_EQ(Shown(), expected);

  // The second removal starts only after the first count-up reached 10.
  std::size_t tenAt = 0, secondStripAt = 0, nextAt = 0;
  for (std::size_t i = 0; i < view.log.size(); ++i) {
    const Drawn& d = view.log[i];
    if (d.kind == Drawn::Score && d.a == 10) tenAt = i;
    if (d.kind == Drawn::Strip && d.a == 2) secondStripAt = i;
    if (d.kind == Drawn::Next) nextAt = i;
  }
  // Log positions stand for time here. If both removals ran at once, the second strip would appear
  // before the first count-up was done.
  EXPECT_LT(tenAt, secondStripAt);
  EXPECT_GT(nextAt, secondStripAt);

  // The board stays locked from the move to the end of the check.
  const auto locks = view.Of(Drawn::Lock);
  // One lock at the move and one unlock at the end. A third entry would mean that the board opened
  // between the two removals.
  ASSERT_EQ(locks.size(), 2u);
  EXPECT_EQ(locks[0].a, 0);
  EXPECT_EQ(locks[1].a, 1);

  EXPECT_EQ(state.Score, 20);
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(state.Board(x, 1), 0);
  for (int y = 1; y <= 5; ++y) EXPECT_EQ(state.Board(9, y), 0);
  EXPECT_EQ(state.Board(3, 7), 3);
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
}

TEST_F(ArrivalTest, TwoNewBallsInOneLineScoreItOnce) {
  Start({"111......", ".........", ".........", ".........", ".........", ".........", ".........",
         ".........", "5........"});
  // Both new 1s are needed for the row of five, so each of them lies in the same line. Checking
  // the second after the first must not add another ten points.
  MoveAndPlace({0, 1, 1, 3}, {{{4, 1}, {5, 1}, {3, 7}}});
  timers.RunTurn(controller);
  EXPECT_EQ(view.Of(Drawn::Strip).size(), 1u);
  EXPECT_EQ(state.Score, 10);
  EXPECT_EQ(view.Sounds(), (std::vector<std::string>{"2.wav", "5.wav"}));
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(state.Board(x, 1), 0);
}

TEST_F(ArrivalTest, NewFixedBallCompletesALineAndLoadsItsOwnStrip) {
  Start({".........", ".........", ".........", "4444.....", ".........", ".........", ".........",
         ".........", "5........"});
  // Code 14 is the fixed ball of colour 4, which counts towards a line of plain 4s.
  MoveAndPlace({0, 1, 14, 3}, {{{8, 8}, {5, 4}, {3, 7}}});
  timers.RunTurn(controller);
  ASSERT_EQ(view.Of(Drawn::Strip).size(), 1u);
  // The strip follows the ball that completes the line, hence 14 and not the 4 of the other balls.
  EXPECT_EQ(view.Of(Drawn::Strip)[0].a, 14);
  EXPECT_EQ(state.Board(5, 4), 0);
  EXPECT_EQ(state.Score, 10);
}

TEST_F(ArrivalTest, NewGameAbandonsAWaitingCheckOfNewBalls) {
  Start({"1111....2", "........2", "........2", "........2", ".........", ".........", ".........",
         ".........", "5........"});
  MoveAndPlace({0, 1, 2, 3}, {{{5, 1}, {9, 5}, {3, 7}}});
  // Stops in the middle of the first count-up, when the second new ball on (9, 5) still waits for
  // its check.
  while (Shown().size() < 5) {
    timers.Step(controller);
    ASSERT_LT(timers.Now(), 10000);
  }
  ASSERT_TRUE(state.CheckingNewBalls);
  // Lines made by new balls are removed within the Arriving phase; Removing is for the line that a
  // move makes.
  ASSERT_EQ(controller.Phase(), TurnPhase::Arriving);

  // The new game has a column of four under the cell of the second new ball.
  controller.BeginGame(SavedGameWithBoard({".........", ".........", ".........", ".........", "........2",
                                      "........2", "........2", "........2", "2.......2"}));
  EXPECT_FALSE(state.CheckingNewBalls);
  EXPECT_FALSE(timers.AnyRunning());
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
  view.Clear();
  // Nothing is running, so this has to do nothing at all. A check carried over from the old game
  // would show up in the log.
  timers.RunTurn(controller);
  EXPECT_TRUE(view.log.empty());
  // The new board holds a 2 on each cell from (9, 5) to (9, 9). A leftover check of (9, 5) would
  // find that line, take it off and score it.
  EXPECT_EQ(state.Board(9, 8), 2);
  EXPECT_EQ(state.Score, 0);
}

// A board with no two neighbours of one colour in any direction, so no
// move or new ball of colour 8 can make a line.
Rows FullBoard(std::array<std::pair<int, int>, 4> empties, int emptyCount) {
  // Static because the returned rows point into it. A further call overwrites them, so a board has
  // to be used before the next one is built.
  static std::array<std::array<char, 10>, 9> rows;
  for (int y = 1; y <= 9; ++y) {
    // One step right changes the sum by 1, one step down by 2, and the diagonals by 3 and 1. None
    // of these is a multiple of 7, so neighbours differ. On (1, 1) the sum is 3, which gives '4';
    // the highest digit is '7', so colour 8 does not occur.
    for (int x = 1; x <= 9; ++x) rows[y - 1][x - 1] = static_cast<char>('1' + (x + 2 * y) % 7);
    // The tenth character ends the string.
    rows[y - 1][9] = 0;
  }
  // Entries past emptyCount are not read, so callers fill them with {0, 0}.
  for (int i = 0; i < emptyCount; ++i) rows[empties[i].second - 1][empties[i].first - 1] = '.';
  Rows out;
  for (int y = 0; y < 9; ++y) out[y] = rows[y].data();
  return out;
}

TEST_F(ArrivalTest, ThreeFreeCellsFillTheBoardAndEndTheGameAfterTheThirdBall) {
  Start(FullBoard({{{2, 9}, {5, 5}, {9, 1}, {0, 0}}}, 3));
  ASSERT_EQ(state.FreeCells, 3);
  // The moved ball fills (2, 9) and frees (1, 9), so the three cells still open are exactly the
  // ones given here.
  MoveAndPlace({0, 8, 8, 8}, {{{1, 9}, {5, 5}, {9, 1}}});
  EXPECT_EQ(view.Sounds(), (std::vector<std::string>{"2.wav"}));
  // With three cells free there is still room for three balls, so the game goes on until the last
  // of them has arrived.
  EXPECT_TRUE(view.Of(Drawn::End).empty());
  timers.RunTurn(controller);
  EXPECT_EQ(view.Of(Drawn::Ball).size(), 5u + 3);  // the walk's frames, then three arrivals
  ASSERT_EQ(view.Of(Drawn::End).size(), 1u);
  EXPECT_EQ(view.log.back().kind, Drawn::End);
  EXPECT_EQ(controller.Phase(), TurnPhase::Over);
  // A game that is over has no next turn, so no preview is drawn.
  EXPECT_TRUE(view.Of(Drawn::Next).empty());
}

TEST_F(ArrivalTest, TwoFreeCellsEndTheGameBeforeAnyBallArrives) {
  Start(FullBoard({{{2, 9}, {5, 5}, {0, 0}, {0, 0}}}, 2));
  // The move leaves two cells free, too few for three balls. The game ends with the walk's last
  // tick, with no sound and no timer left.
  MoveAndPlace({0, 8, 8, 8}, {{{1, 9}, {5, 5}, {9, 1}}});
  EXPECT_EQ(view.Of(Drawn::End).size(), 1u);
  EXPECT_TRUE(view.Sounds().empty());
  EXPECT_FALSE(timers.AnyRunning());
  EXPECT_EQ(controller.Phase(), TurnPhase::Over);
  // The balls come all together or not at all: the two free cells are not filled first.
  EXPECT_EQ(state.Board(5, 5), 0);
}

// ---------------------------------------------------------------- whole turns

// ---------------------------------------------------------------- no move left

TEST_F(ArrivalTest, ALineThatEmptiesTheBoardBringsTheComingBallsOnceItsCountUpIsOver) {
  Start({"1111.....", "....1....", ".........", ".........", ".........", ".........", ".........",
         ".........", "........."});
  state.NextBalls = {0, 2, 3, 4};
  // The three cells come first, then the colour draw for the following preview, where 0 gives
  // colour 1.
  random.Feed({CellDraw(5, 5), CellDraw(6, 6), CellDraw(7, 7), 0});
  // The five 1s are the whole board. Once they are gone no ball is left to move, so the player
  // could not take another turn without new balls.
  Move(5, 2, 5, 1);

  // Tick by tick: the phase, and what the tick drew or told.
  std::vector<TurnPhase> phases{controller.Phase()};
  std::vector<Drawn::Kind> told;
  while (timers.AnyRunning()) {
    const std::size_t before = view.log.size();
    timers.Step(controller);
    for (std::size_t i = before; i < view.log.size(); ++i)
      if (view.log[i].kind == Drawn::NoMove || (view.log[i].kind == Drawn::Score && view.log[i].a == 10) ||
          (view.log[i].kind == Drawn::Ball && !told.empty()))  // not the walk's frames
        told.push_back(view.log[i].kind);
    if (controller.Phase() != phases.back()) phases.push_back(controller.Phase());
    // The board may open in the tick that stops the last timer, but not in the gap between the
    // count-up and the new balls.
    if (timers.AnyRunning()) {
      ASSERT_FALSE(view.boardEnabled) << "the board opened at " << timers.Now() << " ms";
    }
    ASSERT_LT(timers.Now(), 10000);
  }

  EXPECT_EQ(phases, (std::vector<TurnPhase>{TurnPhase::Moving, TurnPhase::Removing, TurnPhase::Arriving,
                                            TurnPhase::Waiting}));
  // The count-up reaches 10, then no ball can move, then the three balls come one per tick.
  EXPECT_EQ(told, (std::vector<Drawn::Kind>{Drawn::Score, Drawn::NoMove, Drawn::Ball, Drawn::Ball, Drawn::Ball}));
  EXPECT_EQ(view.Sounds(), (std::vector<std::string>{"5.wav", "2.wav"}));
  EXPECT_EQ(state.Board(5, 5), 2);
  EXPECT_EQ(state.Board(6, 6), 3);
  EXPECT_EQ(state.Board(7, 7), 4);
  // The board was empty, so the three new balls are all there is: 81 - 3 = 78.
  EXPECT_EQ(state.FreeCells, 78);
  EXPECT_EQ(state.Score, 10);
  EXPECT_EQ(state.NextBalls, (std::array<CellCode, 4>{0, 1, 1, 1}));
  EXPECT_EQ(view.Of(Drawn::Next).size(), 1u);
  EXPECT_TRUE(view.boardEnabled);
  EXPECT_TRUE(view.Of(Drawn::End).empty());
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
}

TEST_F(ArrivalTest, ARestoredBoardOfFixedBallsGetsTheComingBallsBeforeItTakesAClick) {
  // The coming three (all of colour 1), then the cells they land on.
  random.Feed({0, 0, 0, CellDraw(5, 5), CellDraw(6, 6), CellDraw(7, 7), 0});
  controller.BeginGame(SavedGameWithBoard({"A...B....", ".........", ".........", ".........", ".........",
                                           ".........", ".........", ".........", "C.......D"}));
  // No move has been made: restoring a board on which no ball can walk starts an arrival straight
  // away.
  EXPECT_EQ(controller.Phase(), TurnPhase::Arriving);
  EXPECT_FALSE(view.boardEnabled);
  ASSERT_EQ(view.Of(Drawn::NoMove).size(), 1u);
  Click(1, 1);  // dropped while the balls arrive
  EXPECT_FALSE(state.BallSelected);
  timers.RunTurn(controller);
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
  EXPECT_TRUE(view.boardEnabled);
  for (const auto& [x, y] : {std::pair{5, 5}, {6, 6}, {7, 7}}) EXPECT_EQ(state.Board(x, y), 1) << x << "," << y;
  EXPECT_EQ(state.FreeCells, 81 - 4 - 3);
  // The message is not repeated after the arrival, because the new balls can move.
  EXPECT_EQ(view.Of(Drawn::NoMove).size(), 1u);
}

// One move from a board of its own, with the coming balls and the draws
// that place them.
struct TurnCase {
  const char* what;
  Rows rows;
  std::array<CellCode, 4> next;
  // Used in order by the turn. Empty for the moves that bring no new balls.
  std::vector<double> draws;
  std::array<int, 4> move;  // from x, y to x, y
  // Neighbouring entries differ, because a phase is noted when it changes and not on each tick.
  std::vector<TurnPhase> phases;  // the phases the turn goes through, from the move on
};

// gtest calls this to print a parameter, so a failure shows the name of the case and not the bytes
// of the struct.
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.what; }

void PlayUpToTheMove(TurnRig& rig, const TurnCase& c) {
  // The order matters. Beginning a game chooses coming balls, so the case's own are set after it,
  // and the draws are queued last so that the setup does not use them up.
  rig.controller.BeginGame(SavedGameWithBoard(c.rows));
  rig.state.NextBalls = c.next;
  rig.random.Feed(c.draws);
  rig.controller.BoardClick(MouseButton::Left, Mid(c.move[0]), Mid(c.move[1]));
  rig.controller.BoardClick(MouseButton::Left, Mid(c.move[2]), Mid(c.move[3]));
}

// Compares what the rules keep and leaves out the animation: frames, steps and the selection may
// differ when a turn is cut short. The boards are compared as text, which makes a difference
// readable.
void ExpectSameGame(const GameState& a, const GameState& b, const std::string& where) {
  EXPECT_EQ(FormatBoard(a.Board), FormatBoard(b.Board)) << where;
  EXPECT_EQ(a.Score, b.Score) << where;
  EXPECT_EQ(a.FreeCells, b.FreeCells) << where;
  EXPECT_EQ(a.NextBalls, b.NextBalls) << where;
  EXPECT_EQ(a.GameOver, b.GameOver) << where;
  EXPECT_EQ(a.BombMoved, b.BombMoved) << where;
  EXPECT_EQ(a.CheckingNewBalls, b.CheckingNewBalls) << where;
}

// Not based on TurnTest, because one test here needs many games side by side and builds a TurnRig
// for each.
class WholeTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(WholeTurn, GoesThroughItsPhasesWithTheLockFollowingThem) {
  const TurnCase& c = GetParam();
  TurnRig rig;
  PlayUpToTheMove(rig, c);
  // Starts with the phase right after the second click, so Moving is noted before any tick has
  // run.
  std::vector<TurnPhase> phases{rig.controller.Phase()};
  while (rig.timers.AnyRunning()) {
    rig.timers.Step(rig.controller);
    const TurnPhase phase = rig.controller.Phase();
    if (phase != phases.back()) phases.push_back(phase);
    // Checked on each tick, so the view and the controller cannot disagree about the lock even for
    // a moment between two phases.
    ASSERT_EQ(rig.view.boardEnabled, !rig.controller.BoardLocked()) << "at " << rig.timers.Now() << " ms";
    ASSERT_LT(rig.timers.Now(), 10000);
  }
  EXPECT_EQ(phases, c.phases);
  EXPECT_EQ(rig.view.Of(Drawn::End).size(), phases.back() == TurnPhase::Over ? 1u : 0u);
}

// Closing the window must not lose what the turn under way would still do.
TEST_P(WholeTurn, FinishedAtOnceFromAnyTickLeavesWhatTheAnimationLeaves) {
  const TurnCase& c = GetParam();
  TurnRig animated;
  PlayUpToTheMove(animated, c);
  const int ticks = animated.timers.RunTurn(animated.controller);
  // With no ticks at all the loop below would try a single stopping point and prove little.
  ASSERT_GT(ticks, 0);

  // Both ends are included: k = 0 finishes before the first tick, and k = ticks finishes a turn
  // that is already done, which has to change nothing.
  for (int k = 0; k <= ticks; ++k) {
    // Finishing changes the game, so each stopping point gets a new rig played up to the same
    // move.
    TurnRig rig;
    PlayUpToTheMove(rig, c);
    for (int i = 0; i < k; ++i) rig.timers.Step(rig.controller);
    const std::size_t sounds = rig.view.Sounds().size();
    EXPECT_EQ(rig.controller.FinishTurnNow(), animated.controller.Phase()) << "after tick " << k;
    ExpectSameGame(rig.state, animated.state, "after tick " + std::to_string(k));
    EXPECT_FALSE(rig.timers.AnyRunning()) << "after tick " << k;
    // Finishing at once is silent: sounds still to come in the animation are dropped, not played
    // together.
    EXPECT_EQ(rig.view.Sounds().size(), sounds) << "after tick " << k;
    EXPECT_EQ(rig.view.boardEnabled, animated.view.boardEnabled) << "after tick " << k;
    // Later stopping points would mostly repeat the same failure, so the first one is enough.
    if (HasFailure()) break;
  }
}

// The turn with two new lines lists no Removing, since those lines go within Arriving. The last
// two boards differ in one cell: with (9, 1) empty three cells are free and the balls arrive, and
// with it filled two are free and the walk leads straight to Over.
INSTANTIATE_TEST_SUITE_P(
    Moves, WholeTurn,
    ::testing::Values(
        TurnCase{"a line",
                 {"1111.....", "....1....", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........2"},
                 {0, 1, 1, 1},
                 {},
                 {5, 2, 5, 1},
                 {TurnPhase::Moving, TurnPhase::Removing, TurnPhase::Waiting}},
        TurnCase{"a line that empties the board",
                 {"1111.....", "....1....", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........."},
                 {0, 2, 3, 4},
                 {CellDraw(5, 5), CellDraw(6, 6), CellDraw(7, 7), 0},
                 {5, 2, 5, 1},
                 {TurnPhase::Moving, TurnPhase::Removing, TurnPhase::Arriving, TurnPhase::Waiting}},
        TurnCase{"a blast that leaves only a fixed ball",
                 {".........", ".........", ".........", "....3....", "...1.2...", "....+....", ".........",
                  ".........", "........A"},
                 {0, 2, 3, 4},
                 {CellDraw(1, 1), CellDraw(2, 2), CellDraw(3, 3), 0},
                 {5, 6, 5, 5},
                 {TurnPhase::Moving, TurnPhase::Blasting, TurnPhase::Arriving, TurnPhase::Waiting}},
        TurnCase{"a blast",
                 {".........", ".........", ".........", "....3....", "++++.2...", "....+....", ".........",
                  ".........", "........."},
                 {0, 1, 1, 1},
                 {},
                 {5, 6, 5, 5},
                 {TurnPhase::Moving, TurnPhase::Blasting, TurnPhase::Waiting}},
        TurnCase{"two new balls with a line each",
                 {"1111....2", "........2", "........2", "........2", ".........", ".........", ".........",
                  ".........", "5........"},
                 {0, 1, 2, 3},
                 {CellDraw(5, 1), CellDraw(9, 5), CellDraw(3, 7)},
                 {1, 9, 2, 9},
                 {TurnPhase::Moving, TurnPhase::Arriving, TurnPhase::Waiting}},
        TurnCase{"new balls filling the board",
                 {"45671234.", "671234567", "123456712", "345671234", "5671.3456", "712345671", "234567123",
                  "456712345", "6.1234567"},
                 {0, 8, 8, 8},
                 {CellDraw(1, 9), CellDraw(5, 5), CellDraw(9, 1)},
                 {1, 9, 2, 9},
                 {TurnPhase::Moving, TurnPhase::Arriving, TurnPhase::Over}},
        TurnCase{"no room for new balls",
                 {"456712345", "671234567", "123456712", "345671234", "5671.3456", "712345671", "234567123",
                  "456712345", "6.1234567"},
                 {0, 8, 8, 8},
                 {CellDraw(1, 9), CellDraw(5, 5), CellDraw(9, 1)},
                 {1, 9, 2, 9},
                 {TurnPhase::Moving, TurnPhase::Over}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) {
      // Test names may hold letters, digits and underscores, so "a line" becomes "a_line". The
      // descriptions have to stay distinct after this change.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// ---------------------------------------------------------------- closing mid-turn

TEST_F(TurnTest, FinishingNowEndsARemovalUnderWay) {
  Start({"1111.....", "....1....", ".........", ".........", ".........", ".........", ".........",
         ".........", "........2"});
  const auto freeBefore = state.FreeCells;
  Move(5, 2, 5, 1);
  // Six ticks of walking and five of the removal, well before the count-up begins at the
  // fourteenth.
  for (int i = 0; i < 6 + 5; ++i) timers.Step(controller);
  ASSERT_EQ(controller.Phase(), TurnPhase::Removing);
  EXPECT_EQ(controller.FinishTurnNow(), TurnPhase::Waiting);
  EXPECT_EQ(state.Score, 10);
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(state.Board(x, 1), 0);
  EXPECT_EQ(state.FreeCells, freeBefore + 5);
}

TEST_F(TurnTest, FinishingNowEndsABlastUnderWay) {
  Start({".........", ".........", ".........", "....3....", "...1.2...", "....+....", ".........",
         ".........", "........2"});
  Move(5, 6, 5, 5);
  // The second blast frame, before the sound of the fifth and with the balls still on the board.
  for (int i = 0; i < 6 + 2; ++i) timers.Step(controller);
  EXPECT_EQ(controller.FinishTurnNow(), TurnPhase::Waiting);
  EXPECT_EQ(state.Board(5, 5), 0);
  EXPECT_EQ(state.Board(4, 5), 0);
  EXPECT_EQ(state.Board(5, 4), 0);
  EXPECT_FALSE(state.BombMoved);
  // The blast takes the bomb and its three neighbours. The 2 on (9, 9) stays and can move, so no
  // new balls come and 81 - 1 cells are free.
  EXPECT_EQ(state.FreeCells, 80);
}

}  // namespace
}  // namespace pomavert::test
