// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/BackgroundMusic.h"

#include "platform/ProgramFolder.h"

namespace pomavert {

// Two pieces play in turn, with the track number and the on/off state kept in the shared settings.
// Start turns the timer on, its ticks call Advance, and Stop ends both. The settings and the
// device are held by reference and must outlive this object.
BackgroundMusic::BackgroundMusic(SettingsMirror& settings, MusicDevice& device, TimerSwitch musicTimer)
    : settings_(settings), device_(device), musicTimer_(std::move(musicTimer)) {}

std::string BackgroundMusic::TrackPath(int track) {
  return InstallPath("\\Sounds\\" + std::to_string(track) + ".mid").string();
}

void BackgroundMusic::Start() {
  settings_.MusicTrack = 0;
  settings_.MusicOn = true;
  musicTimer_(true);
  device_.Play(TrackPath(settings_.MusicTrack));
}

void BackgroundMusic::Advance() {
  // Most ticks end here, while the piece still plays.
  if (!device_.PieceEnded()) return;
  device_.Stop();
  settings_.MusicTrack = settings_.MusicTrack + 1 > 1 ? 0 : settings_.MusicTrack + 1;
  device_.Play(TrackPath(settings_.MusicTrack));
}

void BackgroundMusic::Stop() {
  device_.Stop();
  musicTimer_(false);
  settings_.MusicOn = false;
}

}  // namespace pomavert
