// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <variant>

#include "game/Playback.h"
#include "game/Replay.h"
#include "game/ReplayFile.h"
#include "mainwindow/TurnController.h"

namespace pomavert {

// The seeds of a replay handed to the turn in the order the game took them.
class RecordedSeedSource final : public RandomSource {
 public:
  explicit RecordedSeedSource(const Replay& replay) : replay_(replay) {}
  void Reseed() override;
  double Next() override { return numbers_.NextUnit(); }
  std::uint32_t LastSeed() const override { return seed_; }
  void Rewind() { next_ = 0; }

 private:
  const Replay& replay_;
  std::size_t next_ = 0;
  SeededNumbers numbers_;
  std::uint32_t seed_ = 0;
};

// A recorded game played again on the window's board: the moves are fed to
// a turn controller of its own as the player's clicks were, so the walk, the
// lines, the count-up and the arriving balls are the game's own, drawn and
// heard as they were. The replay must have been checked by PlayBack first.
class ReplayWatcher {
 public:
  ReplayWatcher(Replay replay, GameState& state, TurnView& view, TurnEvents events, TurnTimers& timers);

  // The game laid out as it began.
  void Start();
  // Plays the next move with its animations when the turn is at rest;
  // false when a turn is still under way or nothing is left.
  bool Advance();
  // The next move at once, without animations; false when nothing is left.
  bool PlayNow();
  // Every move left, at once.
  void PlayToEnd();
  // Back to the position before the last move played.
  void StepBack();

  // Every move played and its turn over.
  bool Finished() const;
  bool TurnAtRest() const;
  int MovesPlayed() const { return moves_; }
  // Milliseconds the player took over the next move, as recorded.
  std::uint32_t NextMoveDelay() const;

  TurnController& Turn() { return turn_; }

 private:
  void ClickCell(Cell cell);

  Replay replay_;
  GameState& state_;
  TurnView& view_;
  TurnTimers& timers_;
  RecordedSeedSource seeds_;
  TurnController turn_;
  std::size_t next_ = 0;  // the next event to play
  int moves_ = 0;
  std::uint32_t lastMs_ = 0;
};

}  // namespace pomavert

namespace pomavert {

// Why a replay cannot be watched: its file could not be read, or what it
// holds does not play as a game.
using UnwatchableReplay = std::variant<ReplayReadFault, PlaybackFault>;

// The replay in `path` when it can be watched: read whole and played through
// the rules to its last event; else nothing, with the fault.
std::optional<Replay> ReadWatchableReplay(const std::filesystem::path& path, UnwatchableReplay* fault);

}  // namespace pomavert
