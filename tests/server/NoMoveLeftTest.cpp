// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boards on which a move, or the balls that arrive, leave no ball that can
// move: the coming balls arrive without a move until one can, or the board
// is full and the game ends. The game played on records it, plays back and
// is accepted by the score server's check, at every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "BoardText.h"
#include "ReplayFaults.h"
#include "common/Levels.h"
#include "game/AutoPlay.h"
#include "game/GameSetUp.h"
#include "game/NextBalls.h"
#include "game/PathSearch.h"
#include "game/Playback.h"
#include "game/RecordedPlay.h"
#include "game/ReplayFile.h"
#include "game/ReplayRecorder.h"
#include "game/TextBoard.h"
#include "server/storage/Dates.h"
#include "server/service/ReplayCheck.h"

namespace pomavert::test {
namespace {

// Seeds counted up from a chosen one, so that a case can begin with the
// coming three it needs.
class CountedSeeds final : public RandomSource {
 public:
  explicit CountedSeeds(std::uint32_t first) : next_(first) {}
  void Reseed() override {
    seed_ = next_++;
    SeedNumbers(numbers_, seed_);
  }
  double Next() override { return numbers_.NextUnit(); }
  std::uint32_t LastSeed() const override { return seed_; }

 private:
  std::uint32_t next_;
  std::uint32_t seed_ = 0;
  SeededNumbers numbers_;
};

// The first seed whose draw of the coming three at `level` is three balls of colour 1.
std::uint32_t SeedOfThreeOnes(int level) {
  for (std::uint32_t seed = 1;; ++seed) {
    CountedSeeds seeds(seed);
    BoardAndScore game;
    game.Level = static_cast<std::int16_t>(level);
    ChooseNextBalls(game, seeds);
    if (game.NextBalls == std::array<CellCode, 4>{0, 1, 1, 1}) return seed;
  }
}

// Balls of every kind, fixed ones included; not the blocked cell.
int CountBalls(const BoardGrid& board) {
  int n = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) n += board(x, y) != Empty && board(x, y) != NoMoveCell;
  return n;
}

struct Case {
  const char* what;
  Rows rows;
  std::int16_t score;  // of the restored game
  Cell from, to;       // the move, none when the board has no move to begin with
  int scoreAfterMove;  // the move's own turn over, its new balls and their lines included
  int arrivals;        // without a move, one after the other
  int scoreAfter;      // the arrivals over
  int ballsAfter;      // balls on the board then, fixed ones included
  bool over;
};

const Case kCases[] = {
    {"only the five balls of a line: the move empties the board",
     {".........", ".........", ".........", ".........", "1111.....", "....1....", ".........", ".........",
      "........."},
     0, 56, 55, 10, 1, 10, 3, false},
    // The move makes no line; the three coming 1s fill the last three free
    // cells, complete the row at the bottom and leave five cells walled in
    // by fixed balls, so three more come at once, without a move.
    {"arriving balls complete the last line on the board",
     {"4 5 6 7 1 2 3 4 5", "6 7 1 2 3 4 5 6 .", "1 2 3 4 5 6 7 1 2", "3 4 5 6 7 1 2 3 4", "5 6 7 1 2 3 4 5 6",
      "7 1 2 3 4 5 6 7 1", "2 3 4 5 6 7 1 2 3", "D E F G A 2 3 4 5", "1 1 1 . . D 5 6 7"},
     50, 91, 92, 60, 1, 60, 81 - 5 + 3, false},
    {"only fixed balls left",
     {"A...C...E", ".........", ".........", ".........", "1111.....", "....1....", ".........", ".........",
      "B...D...F"},
     0, 56, 55, 10, 1, 10, 6 + 3, false},
    {"movable balls walled in by fixed balls and the blocked cell",
     {"3B.......", "#........", ".........", ".........", "1111.....", "....1....", ".........", "........C",
      ".......D+"},
     0, 56, 55, 10, 1, 10, 5 + 3, false},
    // Three free cells, each walled in by fixed balls: the coming balls
    // fill the board and the game ends before any move.
    {"a board one arrival from full",
     {"4 E 6 7 1 2 3 4 5", "F . A 2 3 4 5 6 7", "1 B 3 4 5 6 7 1 2", "3 4 5 6 G 1 2 3 4", "5 6 7 A . C 4 5 6",
      "7 1 2 3 D 5 6 7 1", "2 3 4 5 6 7 1 B 3", "4 5 6 7 1 2 C . E", "6 7 1 2 3 4 5 F 7"},
     120, 0, 0, 120, 1, 120, 81, true},
};

// Plays the case's turn on the board restored at `level`: the move, then the
// arrivals without a move, each checked as it comes.
GameState PlayCase(const Case& c, int level, std::uint32_t firstSeed) {
  CountedSeeds seeds(firstSeed);
  GameState state;
  state.Level = static_cast<std::int16_t>(level);
  RestoreGame(state, SavedGameWithBoard(c.rows, c.score), Now());
  FinishSetUp(state, seeds);
  if (c.from) {
    EXPECT_TRUE(HasLegalMove(state.Board));
    EXPECT_TRUE(FindPath(state.Board, state, c.from, c.to));
    PlayTurn(state, seeds, c.from, c.to);
    EXPECT_EQ(state.Score, c.scoreAfterMove);
  }
  EXPECT_TRUE(ArrivalWithoutMoveDue(state)) << FormatBoard(state.Board);

  // Each arrival puts the coming three, as they were, on the cells it chose.
  std::array<CellCode, 4> coming{};
  int announced = 0;
  const int arrivals = PlayArrivalsWithoutMove(state, seeds, [&](const RulesState& s, TurnStep step) {
    if (step == TurnStep::NoMoveLeft) {
      ++announced;
      coming = s.NextBalls;
      EXPECT_FALSE(HasLegalMove(s.Board));
    }
    if (step == TurnStep::BallsPlaced) {
      for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.Board[s.NewCells[i]], coming[i]) << "ball " << i;
    }
  });
  EXPECT_EQ(arrivals, c.arrivals);
  EXPECT_EQ(announced, c.arrivals);
  EXPECT_EQ(state.Score, c.scoreAfter);
  EXPECT_EQ(state.GameOver, c.over);
  EXPECT_EQ(CountBalls(state.Board), c.ballsAfter) << FormatBoard(state.Board);
  if (!c.over) {
    EXPECT_TRUE(HasLegalMove(state.Board)) << FormatBoard(state.Board);
  }
  return state;
}

struct Recorded {
  Replay replay;
  RulesState afterFirstTurn;
  RulesState end;
  std::uint32_t lastMoveMs = 0;
  std::uint32_t endingMs = 0;
};

// The same game recorded as the window records one: the case's move, then
// random moves until the game is over.
Recorded RecordCase(const Case& c, int level, std::uint32_t firstSeed) {
  CountedSeeds seeds(firstSeed);
  ClockSeededRandom picker;
  picker.Pin(firstSeed + 17);
  ReplayRecorder recorder(seeds);
  GameState state;
  state.Level = static_cast<std::int16_t>(level);
  RecordedPlayer player;
  bool caseMove = c.from != 0;
  player.ChooseMove = [&](RulesState& s, Cell& from, Cell& to) {
    if (caseMove) {
      caseMove = false;
      from = c.from;
      to = c.to;
      return FindPath(s.Board, s, from, to);
    }
    return PickRandomMove(s.Board, s, picker, from, to);
  };
  player.ThinkingTime = [](int move, const RulesState&) { return 800 + 41 * static_cast<std::uint32_t>(move % 9); };
  Recorded recorded;
  const SavedGame saved = SavedGameWithBoard(c.rows, c.score);
  const RecordedPlay play = PlayRecordedGame(state, recorder, Now() - std::chrono::hours(3), player, &saved,
                                             [&](const RulesState& s, int moves, Cell, Cell) {
                                               if (moves == (c.from ? 1 : 0)) recorded.afterFirstTurn = s;
                                             });
  recorded.replay = recorder.Recording();
  recorded.end = state;
  recorded.lastMoveMs = play.LastMoveMs;
  recorded.endingMs = player.EndingMs;
  return recorded;
}

TEST(NoMoveLeft, TheComingBallsArriveAndTheGameGoesOnOrEndsAtEveryLevel) {
  for (const Case& c : kCases) {
    for (int level = kLowestLevel; level <= kPlayableLevels; ++level) {
      SCOPED_TRACE(std::string(c.what) + ", level " + std::to_string(level));
      const std::uint32_t seed = SeedOfThreeOnes(level);
      const GameState played = PlayCase(c, level, seed);
      if (HasFatalFailure()) return;

      // Recorded, the first turn ends where the turn played above ends.
      const Recorded recorded = RecordCase(c, level, seed);
      EXPECT_EQ(FormatBoard(recorded.afterFirstTurn.Board), FormatBoard(played.Board));
      EXPECT_EQ(recorded.afterFirstTurn.Score, played.Score);
      EXPECT_EQ(recorded.afterFirstTurn.NextBalls, played.NextBalls);
      ASSERT_TRUE(recorded.end.GameOver) << "the game played on never ended";
      // Each arrival is marked at the time of its turn and followed by its
      // reseeds: one placing the balls, one choosing the next three, unless
      // the board is then full and the game's end follows.
      const auto& events = recorded.replay.events;
      const auto mark = ReplayEvent::ArrivedWithoutMove(c.from ? 800 : 0);
      EXPECT_GE(std::count(events.begin(), events.end(), mark), c.arrivals);
      const auto first = std::find(events.begin(), events.end(), mark);
      ASSERT_LT(first + 2, events.end());
      EXPECT_EQ(first[1].kind, ReplayEvent::Kind::Reseed);
      EXPECT_EQ(first[2].kind, c.over ? ReplayEvent::Kind::End : ReplayEvent::Kind::Reseed);

      // The file reads back whole and plays to the same end.
      const Bytes bytes = SerializeReplay(recorded.replay);
      ReplayReadFault fault;
      const auto read = ParseReplay(bytes, &fault);
      ASSERT_TRUE(read) << fault;
      EXPECT_EQ(*read, recorded.replay);
      const PlaybackResult back = PlayBack(*read);
      ASSERT_FALSE(back.fault) << *back.fault;
      EXPECT_TRUE(back.ended);
      EXPECT_EQ(back.state.Score, recorded.end.Score);
      EXPECT_EQ(FormatBoard(back.state.Board), FormatBoard(recorded.end.Board));

      // The score server plays it and takes the upload as it came.
      server::Upload claimed;
      claimed.Level = level;
      claimed.PlayerName = "Ann";
      claimed.Score = recorded.end.Score;
      claimed.PlaySeconds = static_cast<std::int32_t>((recorded.lastMoveMs + recorded.endingMs) / 1000);
      claimed.Date = server::FormatIsoDate(std::chrono::floor<std::chrono::days>(
          std::chrono::sys_seconds(std::chrono::seconds(recorded.replay.startedAt + claimed.PlaySeconds))));
      const server::ReplayCheck check =
          server::CheckReplay(claimed, std::string(bytes.begin(), bytes.end()), server::TodayUtc());
      ASSERT_TRUE(check.Accepted) << check.Reason;
      EXPECT_EQ(check.Accepted->Score, recorded.end.Score);
      // From a restored board: played and agreed with, but not proven from the first move.
      EXPECT_FALSE(check.Accepted->Verified);
      std::printf("[ figures  ] %s, level %d: %d arrived, score %d, %s; played on to %d in %d moves\n", c.what,
                  level, c.arrivals, played.Score, played.GameOver ? "over" : "goes on", recorded.end.Score,
                  back.moves);
    }
  }
}

}  // namespace
}  // namespace pomavert::test
