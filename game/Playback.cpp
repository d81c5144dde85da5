// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Playback.h"

#include <chrono>

#include "game/AutoPlay.h"
#include "game/GameSetUp.h"
#include "game/PathSearch.h"

namespace pomavert {
namespace {

// The random source of a replay: every reseed takes the next event, which
// must be a recorded seed; the numbers after it are the ones the game drew.
class RecordedSeeds final : public RandomSource {
 public:
  explicit RecordedSeeds(const std::vector<ReplayEvent>& events) : events_(events) {}

  void Reseed() override {
    if (next_ < events_.size() && events_[next_].kind == ReplayEvent::Kind::Reseed) {
      seed_ = events_[next_++].seed;
    } else if (!missing_) {
      missing_ = next_;
    }
    SeedNumbers(numbers_, seed_);
  }
  double Next() override { return numbers_.NextUnit(); }
  std::uint32_t LastSeed() const override { return seed_; }

  std::size_t NextEvent() const { return next_; }
  void Skip() { ++next_; }
  // Where the game asked for a draw that the replay does not hold.
  std::optional<std::size_t> Missing() const { return missing_; }

 private:
  const std::vector<ReplayEvent>& events_;
  std::size_t next_ = 0;
  std::optional<std::size_t> missing_;
  SeededNumbers numbers_;
  std::uint32_t seed_ = 0;
};

}  // namespace

std::string WhyMoveIsIllegal(const BoardGrid& board, RuleWork& work, Cell from, Cell to) {
  const CellCode ball = board[from];
  if (from == to) return "the ball is moved onto itself";
  if (ball == Empty) return "there is no ball on the starting cell";
  if (ball == NoMoveCell) return "the blocked cell cannot move";
  if (IsFixed(ball)) return "a fixed ball cannot move";
  if (board[to] == NoMoveCell) return "the target is the blocked cell";
  if (board[to] != Empty) return "the target cell is not empty";
  if (!FindPath(board, work, from, to)) return "no path reaches the target";
  return {};
}

PlaybackResult PlayBack(const Replay& replay, const PlaybackObserver& observe) {
  PlaybackResult result;
  RulesState& state = result.state;
  const auto& events = replay.events;
  RecordedSeeds random(events);
  state.Level = replay.level;
  const Moment start{std::chrono::seconds(replay.startedAt)};

  auto fault = [&](std::size_t event, std::string reason) {
    result.fault = PlaybackFault{event, result.moves, std::move(reason)};
    return result;
  };
  // A draw the game made that the replay does not hold.
  auto drawsDisagree = [&]() -> bool {
    if (!random.Missing()) return false;
    fault(*random.Missing(), "the game drew at random here, but the replay holds no seed for it");
    return true;
  };

  // The arrivals without a move that follow a set-up or a turn, each where
  // its mark stands; false when their draws disagree.
  auto arrivals = [&]() -> bool {
    while (ArrivalWithoutMoveDue(state) && random.NextEvent() < events.size() &&
           events[random.NextEvent()].kind == ReplayEvent::Kind::Arrival) {
      random.Skip();
      PlayArrivalWithoutMove(state, random);
      if (drawsDisagree()) return false;
    }
    return true;
  };

  if (replay.restoredFrom)
    RestoreGame(state, *replay.restoredFrom, start);
  else
    SetUpNewGame(state, random, start);
  FinishSetUp(state, random);
  if (drawsDisagree() || !arrivals()) return result;
  if (observe) observe(state, 0);

  while (random.NextEvent() < events.size()) {
    const std::size_t i = random.NextEvent();
    const ReplayEvent& e = events[i];
    if (result.ended) return fault(i, "the game is already over");
    switch (e.kind) {
      case ReplayEvent::Kind::Reseed:
        return fault(i, "a seed for a draw that the game never made");
      case ReplayEvent::Kind::End:
        if (!state.GameOver) return fault(i, "the replay ends a game that is not over");
        random.Skip();
        result.ended = true;
        break;
      case ReplayEvent::Kind::Resume:
        if (state.GameOver) return fault(i, "the game is already over");
        random.Skip();
        // A continued game draws its coming three anew, as the restore does.
        FinishSetUp(state, random);
        if (drawsDisagree() || !arrivals()) return result;
        break;
      case ReplayEvent::Kind::Arrival:
        // Those that were due have been played after their turn.
        if (state.GameOver) return fault(i, "the game is already over");
        return fault(i, "the coming balls arrive without a move, but a ball can move");
      case ReplayEvent::Kind::Move: {
        if (state.GameOver) return fault(i, "a move after the game is over");
        if (ArrivalWithoutMoveDue(state))
          return fault(i, "move " + std::to_string(result.moves + 1) +
                              ": no ball can move, the coming balls were to arrive first");
        const std::string why = WhyMoveIsIllegal(state.Board, state, e.from, e.to);
        if (!why.empty()) return fault(i, "move " + std::to_string(result.moves + 1) + ": " + why);
        random.Skip();
        ++result.moves;
        PlayTurn(state, random, e.from, e.to);
        if (drawsDisagree() || !arrivals()) return result;
        if (observe) observe(state, result.moves);
        break;
      }
    }
  }
  return result;
}

}  // namespace pomavert
