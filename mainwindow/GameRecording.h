// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "game/ReplayRecorder.h"
#include "game/SavedGame.h"
#include "scores/TopList.h"

namespace pomavert {

// The replay of the game in the window: recorded as it is played, kept
// beside the saved game so that a game continued in a later run stays one
// replay, kept with its record when it enters the high score table, and
// kept as the last finished game.
class GameRecording {
 public:
  // `savedGame` is data/s.sav; the replays lie beside it.
  GameRecording(RandomSource& source, std::filesystem::path savedGame);

  // The source the rules draw through, so that every reseed is recorded.
  RandomSource& Random() { return recorder_; }

  // Call before the set-up draws anything.
  void NewGame(int level, Moment now);
  // A saved game is restored: its own replay goes on when it leads to
  // exactly this board; otherwise the recording starts from the board.
  void RestoredGame(int level, const SavedGame& saved, Moment now);

  void Moved(Cell from, Cell to, std::uint32_t ms) { recorder_.Moved(from, to, ms); }
  void ArrivedWithoutMove(std::uint32_t ms) { recorder_.ArrivedWithoutMove(ms); }
  // The game is over: its replay becomes the last finished game's.
  bool Ended(std::uint32_t ms, std::error_code* error = nullptr);
  // The game recorded is the score server's `game` (32 hexadecimal
  // digits), which dealt its seeds: its replay says so.
  void DealtBy(const std::string& game);
  // It is no longer (the server failed it): written as an ordinary replay.
  void NoLongerDealt();
  // The server's game recorded, if it is one.
  std::optional<std::string> DealtGame() const;
  int MovesRecorded() const { return Count(ReplayEvent::Kind::Move); }
  int ResumesRecorded() const { return Count(ReplayEvent::Kind::Resume); }
  // The time of the last event that has one; 0 when none has.
  std::uint32_t LastEventMs() const;

  // Nothing more is recorded until the next game (a replay is watched).
  void Pause() { recorder_.Pause(); }

  // Beside the saved game when it was kept, else the old one removed.
  bool SaveWithGame(bool gameKept, std::error_code* error = nullptr);
  // The replay goes with its new record; replays of records pushed out go.
  bool KeepWithRecord(const TopListFiles& files, int level, const TopRecord& record,
                      std::error_code* error = nullptr);

  const Replay& Recording() const { return recorder_.Recording(); }
  std::filesystem::path SavedReplayPath() const;
  std::filesystem::path LastGamePath() const;

 private:
  int Count(ReplayEvent::Kind kind) const;

  ReplayRecorder recorder_;
  std::filesystem::path savedGame_;
};

// Whether `replay` plays to the very game `saved` holds, still under way.
bool ReplayLeadsTo(const Replay& replay, int level, const SavedGame& saved);

}  // namespace pomavert
