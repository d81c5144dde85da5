// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "mainwindow/BackgroundMusic.h"

namespace pomavert::test {

// A music device that records the pieces it is asked to play.
class RecordingMusic : public MusicDevice {
 public:
  std::vector<std::string> played;  // file names
  int stops = 0;
  bool ended = false;
  void Play(const std::string& path) override {
    played.push_back(path.substr(path.find_last_of('/') + 1));
    ended = false;
  }
  bool PieceEnded() const override { return ended; }
  void Stop() override { ++stops; }
};

}  // namespace pomavert::test
