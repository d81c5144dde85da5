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

std::optional<IllegalMove> WhyMoveIsIllegal(const BoardGrid& board, RuleWork& work, Cell from, Cell to) {
  const CellCode ball = board[from];
  if (from == to) return IllegalMove::OntoItself;
  if (ball == Empty) return IllegalMove::NoBall;
  if (ball == NoMoveCell) return IllegalMove::BlockedCell;
  if (IsFixed(ball)) return IllegalMove::FixedBall;
  if (board[to] == NoMoveCell) return IllegalMove::TargetBlocked;
  if (board[to] != Empty) return IllegalMove::TargetTaken;
  if (!FindPath(board, work, from, to)) return IllegalMove::NoPath;
  return std::nullopt;
}

PlaybackResult PlayBack(const Replay& replay, const PlaybackObserver& observe) {
  PlaybackResult result;
  RulesState& state = result.state;
  const auto& events = replay.events;
  RecordedSeeds random(events);
  state.Level = replay.level;
  const Moment start{std::chrono::seconds(replay.startedAt)};

  using Kind = PlaybackFault::Kind;
  auto fault = [&](std::size_t event, Kind kind, IllegalMove illegal = {}) {
    result.fault = PlaybackFault{kind, event, result.moves, illegal};
    return result;
  };
  // A draw the game made that the replay does not hold.
  auto drawsDisagree = [&]() -> bool {
    if (!random.Missing()) return false;
    fault(*random.Missing(), Kind::SeedMissing);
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
    if (result.ended) return fault(i, Kind::PastTheEnd);
    switch (e.kind) {
      case ReplayEvent::Kind::Reseed:
        return fault(i, Kind::SeedNeverDrawn);
      case ReplayEvent::Kind::End:
        if (!state.GameOver) return fault(i, Kind::EndTooEarly);
        random.Skip();
        result.ended = true;
        break;
      case ReplayEvent::Kind::Resume:
        if (state.GameOver) return fault(i, Kind::PastTheEnd);
        random.Skip();
        // A continued game draws its coming three anew, as the restore does.
        FinishSetUp(state, random);
        if (drawsDisagree() || !arrivals()) return result;
        break;
      case ReplayEvent::Kind::Arrival:
        // Those that were due have been played after their turn.
        if (state.GameOver) return fault(i, Kind::PastTheEnd);
        return fault(i, Kind::ArrivalWhileBallCanMove);
      case ReplayEvent::Kind::Move: {
        if (state.GameOver) return fault(i, Kind::MoveAfterGameOver);
        if (ArrivalWithoutMoveDue(state)) return fault(i, Kind::MoveWhereBallsWereToArrive);
        if (const auto why = WhyMoveIsIllegal(state.Board, state, e.from, e.to))
          return fault(i, Kind::IllegalMove, *why);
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
