// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/MusicPlayer.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MidiLength.h"
#include "platform/audio/Mixer.h"

namespace pomavert {

namespace {

Mix_Music* AsMusic(void* music) { return static_cast<Mix_Music*>(music); }

// The synthesiser does not always report the end of a piece, so the piece
// counts as over once its length and the ring of its last notes have passed.
constexpr double kReleaseSeconds = 1.0;

}  // namespace

std::string FindSoundFont() {
  // POMAVERT_SOUNDFONT names another font, for players who have a better one.
  if (const char* chosen = std::getenv("POMAVERT_SOUNDFONT"); chosen && *chosen) {
    if (std::filesystem::is_regular_file(chosen)) return chosen;
  }
  const std::array<const char*, 4> candidates = {
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
      "/usr/share/soundfonts/default.sf2",
  };
  std::error_code error;
  for (const char* path : candidates)
    if (std::filesystem::is_regular_file(path, error)) return path;
  return {};
}

MusicPlayer::~MusicPlayer() { Release(); }

bool MusicPlayer::OwnsLiveMusic() const { return music_ && AudioIsOpen() && session_ == AudioSession(); }

void MusicPlayer::Release() {
  if (music_) {
    if (OwnsLiveMusic()) {
      Mixer()->HaltMusic();
      Mixer()->FreeMusic(AsMusic(music_));
    }
    music_ = nullptr;
  }
  started_ = false;
}

bool MusicPlayer::Play(const std::string& path) {
  fileName_ = path;
  Release();
  if (!EnsureAudioOpen()) return false;
  const MixerLibrary* mix = Mixer();
  Mix_Music* music = mix->LoadMUS(path.c_str());
  if (!music) return false;
  music_ = music;
  session_ = AudioSession();
  if (mix->PlayMusic(music, 0) != 0) return false;
  duration_ = MidiDuration(path);
  startTicks_ = mix->GetTicks64();
  started_ = true;
  return true;
}

bool MusicPlayer::IsPlaying() const {
  if (!started_ || !OwnsLiveMusic() || Mixer()->PlayingMusic() == 0) return false;
  return duration_ <= 0 || Position() < duration_ + kReleaseSeconds;
}

double MusicPlayer::Position() const {
  return started_ ? static_cast<double>(Mixer()->GetTicks64() - startTicks_) / 1000.0 : 0.0;
}

bool MusicPlayer::PieceEnded() const { return started_ && !IsPlaying(); }

void MusicPlayer::Stop() { Release(); }

}  // namespace pomavert
