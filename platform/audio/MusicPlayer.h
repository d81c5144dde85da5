// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace pomavert {

// The background music player: one MIDI piece at a time, synthesised with
// the General MIDI sound font of the system.
class MusicPlayer {
 public:
  MusicPlayer() = default;
  ~MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // Starts the piece from its beginning, replacing whatever played. False
  // when it cannot be played (no device, no such file); the player is then
  // idle but keeps the file name.
  bool Play(const std::string& path);
  // Whether a piece is sounding now.
  bool IsPlaying() const;
  // Seconds since the piece started, and its length (0 if unknown).
  double Position() const;
  double Duration() const { return duration_; }
  // A piece that did start has come to its end by itself (not by Stop):
  // the moment to start the next one. Never true while silent.
  bool PieceEnded() const;
  void Stop();
  const std::string& FileName() const { return fileName_; }

 private:
  void Release();
  bool OwnsLiveMusic() const;

  std::string fileName_;
  void* music_ = nullptr;  // Mix_Music
  double duration_ = 0;
  std::uint64_t startTicks_ = 0;
  int session_ = 0;  // the device opening the music belongs to
  bool started_ = false;
};

// The General MIDI sound font found on this system, or "" if none.
std::string FindSoundFont();

}  // namespace pomavert
