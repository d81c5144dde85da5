// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random play through the turn controller, its ticks driven directly: five
// hundred whole games on every level with a fixed seed. After every tick the
// rules' invariants hold, and every turn ends with the board open again.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "TurnFixture.h"
#include "game/Lines.h"

namespace pomavert::test {
namespace {

constexpr int kGames = 500;

bool IsMovable(CellCode code) { return (code >= 1 && code <= 8) || code == PlusBomb || code == DiagonalBomb; }

// The empty cells a ball on `from` can walk to.
std::vector<Cell> Reachable(const GameState& state, Cell from) {
  std::vector<Cell> seen, frontier{from};
  std::array<bool, 100> visited{};
  visited[from] = true;
  while (!frontier.empty()) {
    const Cell c = frontier.back();
    frontier.pop_back();
    const int x = c / 10, y = c % 10;
    const int steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const auto& s : steps) {
      const int nx = x + s[0], ny = y + s[1];
      if (nx < 1 || nx > 9 || ny < 1 || ny > 9 || state.Board(nx, ny) != Empty) continue;
      const Cell n = MakeCell(nx, ny);
      if (visited[n]) continue;
      visited[n] = true;
      seen.push_back(n);
      frontier.push_back(n);
    }
  }
  return seen;
}

struct Move {
  Cell from = 0, to = 0;
};

// A random legal move, or none when no ball can go anywhere.
std::optional<Move> PickMove(const GameState& state, std::mt19937& player) {
  std::vector<Move> moves;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      if (!IsMovable(state.Board(x, y))) continue;
      const auto targets = Reachable(state, MakeCell(x, y));
      if (targets.empty()) continue;
      moves.push_back({MakeCell(x, y), targets[player() % targets.size()]});
    }
  if (moves.empty()) return std::nullopt;
  return moves[player() % moves.size()];
}

// No ball at rest is part of a line of five: every line is removed when it forms.
bool NoLineAtRest(const GameState& state) {
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) {
      const CellCode code = state.Board(x, y);
      if (code == Empty || code == NoMoveCell || code == PlusBomb || code == DiagonalBomb) continue;
      GameState probe = state;
      if (FindLines(probe.Board, probe, MakeCell(x, y))) return false;
    }
  return true;
}

class Soak : public ::testing::Test {
 protected:
  Soak()
      : controller(state, state, view, view.Events(), timers, random,
                   [] { return Moment{} + std::chrono::hours(1000); }) {
    state.SoundOn = false;
    random.Pin(20261217);
  }

  // The invariants of the rules, at any tick.
  void ExpectInvariants(int level, std::int16_t scoreBefore) {
    ASSERT_EQ(state.FreeCells, CountEmpty(state.Board));
    int blocked = 0;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) {
        ASSERT_TRUE(IsKnownCode(state.Board(x, y)));
        blocked += state.Board(x, y) == NoMoveCell;
      }
    ASSERT_EQ(blocked, level == 5 ? 1 : 0);
    ASSERT_GE(state.Score, scoreBefore);
    ASSERT_LE(state.Score, 32767);
  }

  GameState state;
  RecordingView view;
  SimulatedTimers timers;
  ClockSeededRandom random;
  TurnController controller;
};

TEST_F(Soak, FiveHundredRandomGamesKeepTheRulesAndReleaseTheBoard) {
  std::mt19937 player(1217);
  long ticks = 0, turns = 0;
  int stuck = 0;
  for (int game = 0; game < kGames; ++game) {
    const int level = 1 + game % 5;
    state.Level = static_cast<std::int16_t>(level);
    controller.BeginGame(std::nullopt);
    ASSERT_NO_FATAL_FAILURE(ExpectInvariants(level, 0));
    while (!state.GameOver) {
      ASSERT_FALSE(controller.BoardLocked()) << "game " << game << ": the board stayed locked";
      const auto move = PickMove(state, player);
      if (!move) {
        ++stuck;  // only fixed balls left with room on the board
        break;
      }
      controller.BoardClick(MouseButton::Left, Mid(move->from / 10), Mid(move->from % 10));
      controller.BoardClick(MouseButton::Left, Mid(move->to / 10), Mid(move->to % 10));
      ASSERT_TRUE(controller.BoardLocked()) << "game " << game << ": a move did not lock the board";
      const std::int16_t scoreBefore = state.Score;
      for (int tick = 0; tick < 10000 && controller.BoardLocked() && !state.GameOver; ++tick) {
        ASSERT_TRUE(timers.Step(controller)) << "game " << game << ": locked with no timer running";
        ++ticks;
        ASSERT_NO_FATAL_FAILURE(ExpectInvariants(level, scoreBefore)) << "game " << game << " tick " << tick;
      }
      ++turns;
      view.Clear();
      if (state.GameOver) break;
      ASSERT_FALSE(controller.BoardLocked()) << "game " << game << ": the turn never ended";
      ASSERT_TRUE(NoLineAtRest(state)) << "game " << game << ": a line stayed on the board";
    }
  }
  std::printf("%d games, %ld turns, %ld ticks, %d with no movable ball left\n", kGames, turns, ticks, stuck);
}

}  // namespace
}  // namespace pomavert::test
