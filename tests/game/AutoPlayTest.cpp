// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>

#include "BoardText.h"
#include "game/AutoPlay.h"
#include "game/GameSetUp.h"
#include "game/TextBoard.h"

namespace pomavert {
namespace {

using test::CountCode;
using test::CountEmpty;

// Plays 2000 games with random moves and checks the rules after every step. A game is set up, then
// moves alternate with the arrivals that need no move until it is over. The observer hands each
// state to the referee, which keeps the level and the last score, so both must be set before a
// game starts. A second test plays one turn on a nearly full board.
bool AreNeighbours(Cell a, Cell b) {
  return std::abs(CellX(a) - CellX(b)) + std::abs(CellY(a) - CellY(b)) == 1;
}

// What must hold after every step of every game.
struct Referee {
  int level = 1;
  int lastScore = 0;
  std::map<TurnStep, int> steps;

  void CheckBoard(const RulesState& state) {
    ASSERT_EQ(state.FreeCells, CountEmpty(state.Board));
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) ASSERT_TRUE(IsKnownCode(state.Board(x, y))) << int(state.Board(x, y));
    for (int i = 1; i <= 3; ++i) {
      const CellCode next = state.NextBalls[i];
      ASSERT_TRUE(IsKnownCode(next) && next != Empty && next != NoMoveCell) << int(next);
    }
    // Level 5 starts with one blocked cell and a bomb can clear it, so one or none is right there.
    ASSERT_LE(CountCode(state.Board, NoMoveCell), level == 5 ? 1 : 0);
    ASSERT_GE(state.Score, lastScore) << "the score fell";
    ASSERT_GE(state.Score, state.PrevScore);
    lastScore = state.Score;
  }

  void CheckPath(const RulesState& state, Cell from, Cell to) {
    ASSERT_EQ(state.Path[1], from);
    ASSERT_EQ(state.Path[state.PathLength], to);
    // Path[1] still holds the ball before the turn is played, so only the cells from 2 on must be
    // empty.
    for (int k = 2; k <= state.PathLength; ++k) {
      ASSERT_TRUE(AreNeighbours(state.Path[k - 1], state.Path[k])) << "step " << k;
      ASSERT_EQ(state.Board[state.Path[k]], Empty) << "step " << k;
    }
  }
};

TEST(RandomPlay, TwoThousandGamesKeepEveryRule) {
  ClockSeededRandom random;
  random.Pin(20261217);
  Referee referee;
  long long moves = 0;
  int endedFull = 0;
  const TurnObserver observe = [&](const RulesState& state, TurnStep step) {
    ++referee.steps[step];
    referee.CheckBoard(state);
  };

  // A failed ASSERT leaves only the referee's own method, so both loops ask HasFatalFailure in
  // order to stop at the first broken rule.
  for (int game = 0; game < 2000 && !HasFatalFailure(); ++game) {
    GameState state;
    // Game 0 plays level 1, game 4 level 5 and game 5 level 1 again: 400 games a level.
    state.Level = static_cast<std::int16_t>(game % 5 + 1);
    referee.level = state.Level;
    referee.lastScore = 0;
    SetUpNewGame(state, random, Now());
    FinishSetUp(state, random);
    referee.CheckBoard(state);
    PlayArrivalsWithoutMove(state, random, observe);

    Cell from = 0, to = 0;
    while (!state.GameOver && !HasFatalFailure()) {
      // The arrivals without a move leave no game at rest without a move.
      ASSERT_TRUE(PickRandomMove(state.Board, state, random, from, to)) << FormatBoard(state.Board);
      referee.CheckPath(state, from, to);
      ++moves;
      PlayTurn(state, random, from, to, observe);
      PlayArrivalsWithoutMove(state, random, observe);
    }
    // Three balls arrive at a time, so two free cells or fewer count as a full board.
    endedFull += state.GameOver && state.FreeCells <= 2;
  }

  // The run went through every kind of step, so the checks above saw them all.
  for (TurnStep step : {TurnStep::Moved, TurnStep::Blasted, TurnStep::LinesRemoved, TurnStep::BallsPlaced,
                        TurnStep::NewLinesRemoved, TurnStep::NextBallsChosen})
  {
    EXPECT_GT(referee.steps[step], 0) << "step kind " << static_cast<int>(step) << " never happened";
    RecordProperty("step" + std::to_string(static_cast<int>(step)), std::to_string(referee.steps[step]));
  }
  // Every game ends because its board filled, none stuck on a board without a move.
  EXPECT_EQ(endedFull, 2000);
  RecordProperty("moves", std::to_string(moves));
  RecordProperty("endedFull", std::to_string(endedFull));
}

TEST(PlayTurn, NoRoomForNewBallsEndsTheGame) {
  GameState state;
  // After the move from 11 to 21 the free cells are 11 and 31, and a 1 among 4s makes no line, so
  // three new balls meet two cells.
  state.Board.codes.fill(4);
  state.Board(1, 1) = 1;
  state.Board(2, 1) = state.Board(3, 1) = Empty;
  state.FreeCells = 2;
  ClockSeededRandom random;
  random.Pin(3);
  ASSERT_TRUE(PlayTurn(state, random, 11, 21) == false);
  EXPECT_TRUE(state.GameOver);
  EXPECT_EQ(state.FreeCells, 2);
}

}  // namespace
}  // namespace pomavert
