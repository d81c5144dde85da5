// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The turn waiting for seeds that are on their way: it stands still with the
// board locked, draws nothing, and goes on from where it stopped.
#include <gtest/gtest.h>

#include "TurnFixture.h"
#include "mainwindow/DealGate.h"

namespace pomavert::test {
namespace {

class HeldGate : public DealGate {
 public:
  bool ReadyToDraw(std::function<void()> resume) override {
    ++asked;
    if (open) return true;
    resume_ = std::move(resume);
    return false;
  }
  void DrawNow() override {
    ++drawnNow;
    open = true;
  }
  // The seeds come: the waiting step goes on.
  void Release() {
    open = true;
    ASSERT_TRUE(resume_) << "nothing waited";
    const auto resume = resume_;
    resume();
  }
  std::function<void()> Held() const { return resume_; }

  bool open = true;
  int asked = 0;
  int drawnNow = 0;

 private:
  std::function<void()> resume_;
};

const Rows kSpread = {"1........", ".........", "..2......", ".........", "....3....",
                      ".........", ".........", ".........", "........4"};

class DealGateTest : public TurnTest {
 protected:
  DealGateTest() { controller.SetDealGate(&gate); }
  int Balls() const {
    int n = 0;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) n += state.Board(x, y) != Empty;
    return n;
  }
  HeldGate gate;
};

TEST_F(DealGateTest, TheWalksEndWaitsForTheSeedsWithTheBoardLocked) {
  Start(kSpread);
  random.Feed({CellDraw(9, 1), CellDraw(9, 2), CellDraw(9, 3), 0.1});
  gate.open = false;
  Move(1, 1, 2, 2);
  timers.RunTurn(controller);
  EXPECT_EQ(controller.Phase(), TurnPhase::Moving);
  EXPECT_TRUE(controller.BoardLocked());
  EXPECT_TRUE(controller.WaitingForDeal());
  EXPECT_EQ(random.Taken(), 0u);
  EXPECT_EQ(Balls(), 4);
  Click(3, 3);  // dropped: the board is locked
  EXPECT_FALSE(state.BallSelected);

  gate.Release();
  EXPECT_FALSE(controller.WaitingForDeal());
  EXPECT_EQ(controller.Phase(), TurnPhase::Arriving);
  timers.RunTurn(controller);
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
  EXPECT_EQ(Balls(), 7);
  EXPECT_EQ(state.Board(9, 1) != Empty && state.Board(9, 2) != Empty && state.Board(9, 3) != Empty, true);
}

TEST_F(DealGateTest, ANewGameIsLaidOutOnlyOnceItsSeedsCome) {
  random.Feed({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9});
  gate.open = false;
  controller.BeginGame(std::nullopt);
  EXPECT_EQ(controller.Phase(), TurnPhase::Arriving);
  EXPECT_TRUE(controller.BoardLocked());
  EXPECT_EQ(random.Taken(), 0u);
  gate.Release();
  EXPECT_GT(random.Taken(), 0u);
  EXPECT_EQ(Balls(), 3);
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
}

// Closing the window cannot wait: the step is taken at once, and the gate's
// late resume changes nothing.
TEST_F(DealGateTest, FinishingAtOnceStopsWaitingAndALateResumeIsIgnored) {
  Start(kSpread);
  random.Feed({CellDraw(9, 1), CellDraw(9, 2), CellDraw(9, 3), 0.1});
  gate.open = false;
  Move(1, 1, 2, 2);
  timers.RunTurn(controller);
  const auto late = gate.Held();
  ASSERT_TRUE(late);

  EXPECT_EQ(controller.FinishTurnNow(), TurnPhase::Waiting);
  EXPECT_EQ(gate.drawnNow, 1);
  EXPECT_EQ(Balls(), 7);
  const auto board = state.Board;
  const auto taken = random.Taken();
  late();
  EXPECT_EQ(state.Board.codes, board.codes);
  EXPECT_EQ(random.Taken(), taken);
  EXPECT_FALSE(timers.AnyRunning());
}

// A new game started while a turn waits drops the wait.
TEST_F(DealGateTest, ANewGameDropsAWaitingTurn) {
  Start(kSpread);
  gate.open = false;
  Move(1, 1, 2, 2);
  timers.RunTurn(controller);
  const auto late = gate.Held();
  gate.open = true;
  controller.BeginGame(SavedGameWithBoard(kSpread, 0));
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
  const auto board = state.Board;
  late();
  EXPECT_EQ(state.Board.codes, board.codes);
  EXPECT_EQ(controller.Phase(), TurnPhase::Waiting);
}

}  // namespace
}  // namespace pomavert::test
