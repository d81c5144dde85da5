// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "game/GameState.h"

namespace pomavert {

// What the music needs of a player: start a file from its beginning, tell
// when a piece has run to its end by itself, and stop.
class MusicDevice {
 public:
  virtual ~MusicDevice() = default;
  virtual void Play(const std::string& path) = 0;
  virtual bool PieceEnded() const = 0;
  virtual void Stop() = 0;
};

// The background music: \Sounds\0.mid and \Sounds\1.mid in turn, without
// end, while MusicOn is set. The music timer polls for the end of a piece.
class BackgroundMusic {
 public:
  using TimerSwitch = std::function<void(bool run)>;

  BackgroundMusic(SettingsMirror& settings, MusicDevice& device, TimerSwitch musicTimer);

  // Always from track 0.
  void Start();
  // One tick of the music timer: the other piece once this one has ended.
  void Advance();
  // Stops the player and the timer and clears MusicOn; the setting on disk
  // is not touched.
  void Stop();

  static std::string TrackPath(int track);

 private:
  SettingsMirror& settings_;
  MusicDevice& device_;
  TimerSwitch musicTimer_;
};

}  // namespace pomavert
