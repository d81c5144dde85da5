// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/BackgroundMusic.h"

#include "platform/ProgramFolder.h"

namespace pomavert {

BackgroundMusic::BackgroundMusic(GameState& state, MusicDevice& device, TimerSwitch musicTimer)
    : state_(state), device_(device), musicTimer_(std::move(musicTimer)) {}

std::string BackgroundMusic::TrackPath(int track) {
  return InstallPath("\\Sounds\\" + std::to_string(track) + ".mid").string();
}

void BackgroundMusic::Start() {
  state_.MusicTrack = 0;
  state_.MusicOn = true;
  musicTimer_(true);
  device_.Play(TrackPath(state_.MusicTrack));
}

void BackgroundMusic::Advance() {
  if (!device_.PieceEnded()) return;
  device_.Stop();
  state_.MusicTrack = state_.MusicTrack + 1 > 1 ? 0 : state_.MusicTrack + 1;
  device_.Play(TrackPath(state_.MusicTrack));
}

void BackgroundMusic::Stop() {
  device_.Stop();
  musicTimer_(false);
  state_.MusicOn = false;
}

}  // namespace pomavert
