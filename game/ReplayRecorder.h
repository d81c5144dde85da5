// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Replay.h"
#include "platform/Random.h"

namespace pomavert {

// Records the game as it is played. It stands between the rules and the
// game's random source, so every reseed the rules make is written down with
// the seed the clock gave; the window tells it of the start, each move and
// the end.
class ReplayRecorder final : public RandomSource {
 public:
  explicit ReplayRecorder(RandomSource& source) : source_(source) {}

  void Reseed() override;
  double Next() override { return source_.Next(); }
  std::uint32_t LastSeed() const override { return source_.LastSeed(); }

  // A new game of `level`, begun at `start`; call before its set-up draws.
  void BeginNewGame(int level, Moment start);
  // A game restored from a saved board that has no replay of its own.
  void BeginFromBoard(int level, const SavedGame& board, Moment start);
  // The game recorded so far goes on after a restore, which draws the
  // coming three anew.
  void Continue(Replay replay, std::uint32_t ms);
  // Records on after `replay` as it stands, adding no mark: a game kept
  // elsewhere (the score server's dealt games) takes its next turn here.
  void GoOn(Replay replay);

  // The game recorded is the one the score server deals as `game`, or
  // (nothing) no longer one it deals: written as an ordinary replay.
  void SetDealtGame(std::optional<DealtGameId> game) { replay_.dealtGame = game; }

  void Moved(Cell from, Cell to, std::uint32_t ms);
  void Ended(std::uint32_t ms);
  // No ball can move and the coming balls arrive: call before their draws.
  void ArrivedWithoutMove(std::uint32_t ms);
  // Nothing is recorded until the next game begins (while a replay is watched).
  void Pause() { recording_ = false; }

  const Replay& Recording() const { return replay_; }

 private:
  void Add(ReplayEvent event);

  RandomSource& source_;
  Replay replay_;
  bool recording_ = false;
};

// Seconds since 1970 of a moment, as a replay keeps the start of its game.
std::int64_t UnixSeconds(Moment m);

}  // namespace pomavert
