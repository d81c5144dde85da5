// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace pomavert {

// The sound library (SDL2_mixer, and SDL2 under it) is opened when the game
// first makes a sound, not linked: it brings some forty libraries of its own
// (synthesiser, sound servers, file formats) that would otherwise all be
// loaded before the window appears. These are the functions the game uses.
struct MixerLibrary {
  decltype(&::SDL_SetHint) SetHint;
  decltype(&::SDL_InitSubSystem) InitSubSystem;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem;
  decltype(&::SDL_GetTicks) GetTicks;
  decltype(&::SDL_GetTicks64) GetTicks64;
  decltype(&::SDL_Delay) Delay;
  decltype(&::SDL_RWFromFile) RWFromFile;
  decltype(&::Mix_Init) Init;
  decltype(&::Mix_Quit) Quit;
  decltype(&::Mix_SetSoundFonts) SetSoundFonts;
  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_QuerySpec) QuerySpec;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_Playing) Playing;
  decltype(&::Mix_LoadMUS) LoadMUS;
  decltype(&::Mix_FreeMusic) FreeMusic;
  decltype(&::Mix_PlayMusic) PlayMusic;
  decltype(&::Mix_HaltMusic) HaltMusic;
  decltype(&::Mix_PlayingMusic) PlayingMusic;
};

// The system's sound library by its shared-object name.
inline constexpr const char* kMixerLibraryName = "libSDL2_mixer-2.0.so.0";

// Opens the library of that name and finds every function above in it;
// null when it is not installed or lacks one of them. The library stays
// open for the rest of the program; the game calls Mixer().
std::unique_ptr<const MixerLibrary> OpenMixerLibrary(const char* name);

// The system's sound library, opened on the first call; null for a game
// that then stays silent, as with no sound device.
const MixerLibrary* Mixer();

}  // namespace pomavert
