// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/BackgroundMusic.h"
#include "platform/audio/MusicPlayer.h"

namespace pomavert {

// The background music on the system's MIDI player.
class SystemMusicDevice : public MusicDevice {
 public:
  void Play(const std::string& path) override { player_.Play(path); }
  bool PieceEnded() const override { return player_.PieceEnded(); }
  void Stop() override { player_.Stop(); }

 private:
  MusicPlayer player_;
};

}  // namespace pomavert
