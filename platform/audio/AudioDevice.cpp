#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/MusicPlayer.h"

namespace pomavert {

namespace {

enum class DeviceState { NotTried, Open, Unavailable };
DeviceState deviceState = DeviceState::NotTried;
int session = 0;

bool OpenDevice() {
  // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads,
  // and the game could no longer be stopped by them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_MID);
  const std::string soundFont = FindSoundFont();
  if (!soundFont.empty()) Mix_SetSoundFonts(soundFont.c_str());
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // One channel for the effects: a new effect cuts off the last.
  Mix_AllocateChannels(1);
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
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  deviceState = DeviceState::NotTried;
}

}  // namespace pomavert
