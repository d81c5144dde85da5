// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/AudioDevice.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/MusicPlayer.h"

namespace pomavert {

namespace {

enum class DeviceState { NotTried, Open, Unavailable };
DeviceState deviceState = DeviceState::NotTried;
int session = 0;

bool OpenDevice() {
  const MixerLibrary* mix = Mixer();
  if (!mix) return false;
  // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads,
  // and the game could no longer be stopped by them.
  mix->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (mix->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  mix->Init(MIX_INIT_MID);
  const std::string soundFont = FindSoundFont();
  if (!soundFont.empty()) mix->SetSoundFonts(soundFont.c_str());
  if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    mix->Quit();
    mix->QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // One channel for the effects: a new effect cuts off the last.
  mix->AllocateChannels(1);
  ++session;
  return true;
}

}  // namespace

bool EnsureAudioOpen() {
  if (deviceState == DeviceState::NotTried)
    deviceState = OpenDevice() ? DeviceState::Open : DeviceState::Unavailable;
  return deviceState == DeviceState::Open;
}

bool AudioIsOpen() { return deviceState == DeviceState::Open; }

int AudioSession() { return session; }

void CloseAudio() {
  if (deviceState == DeviceState::Open) {
    const MixerLibrary* mix = Mixer();
    mix->HaltChannel(-1);
    mix->HaltMusic();
    mix->CloseAudio();
    mix->Quit();
    mix->QuitSubSystem(SDL_INIT_AUDIO);
  }
  deviceState = DeviceState::NotTried;
}

}  // namespace pomavert
