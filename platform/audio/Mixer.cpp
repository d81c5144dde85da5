// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/Mixer.h"

#include <dlfcn.h>

#include <memory>

namespace pomavert {

namespace {

// Loads the sound library at run time and fills a table of function pointers from it. Mixer()
// opens the library once and shares the table; OpenMixerLibrary gives either a complete table or
// null, so callers test one pointer and not each function. The lookup is by name alone, so each
// name must be paired with the member of the same function.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

bool FindAll(void* library, MixerLibrary& m) {
  // The SDL_ names are found through the mixer's handle because dlsym also searches the libraries
  // it depends on. The chain stops at the first missing name and leaves the later members null, so
  // a partly filled table must not be handed out.
  return Find(library, "SDL_SetHint", m.SetHint) && Find(library, "SDL_InitSubSystem", m.InitSubSystem) &&
         Find(library, "SDL_QuitSubSystem", m.QuitSubSystem) && Find(library, "SDL_GetTicks", m.GetTicks) &&
         Find(library, "SDL_GetTicks64", m.GetTicks64) && Find(library, "SDL_Delay", m.Delay) &&
         Find(library, "SDL_RWFromFile", m.RWFromFile) && Find(library, "Mix_Init", m.Init) &&
         Find(library, "Mix_Quit", m.Quit) && Find(library, "Mix_SetSoundFonts", m.SetSoundFonts) &&
         Find(library, "Mix_OpenAudio", m.OpenAudio) && Find(library, "Mix_CloseAudio", m.CloseAudio) &&
         Find(library, "Mix_QuerySpec", m.QuerySpec) && Find(library, "Mix_AllocateChannels", m.AllocateChannels) &&
         Find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) && Find(library, "Mix_FreeChunk", m.FreeChunk) &&
         Find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
         Find(library, "Mix_HaltChannel", m.HaltChannel) && Find(library, "Mix_Playing", m.Playing) &&
         Find(library, "Mix_LoadMUS", m.LoadMUS) && Find(library, "Mix_FreeMusic", m.FreeMusic) &&
         Find(library, "Mix_PlayMusic", m.PlayMusic) && Find(library, "Mix_HaltMusic", m.HaltMusic) &&
         Find(library, "Mix_PlayingMusic", m.PlayingMusic);
}

}  // namespace

std::unique_ptr<const MixerLibrary> OpenMixerLibrary(const char* name) {
  // RTLD_NOW makes unresolved symbols fail here and not in the middle of a game; RTLD_LOCAL keeps
  // the library's symbols out of later lookups by others.
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  auto functions = std::make_unique<MixerLibrary>();
  if (!FindAll(library, *functions)) {
    dlclose(library);
    return nullptr;
  }
  // The handle is not kept, so destroying the table does not unload the library and copied
  // pointers stay valid.
  return functions;
}

const MixerLibrary* Mixer() {
  // A failed opening is remembered too: later calls return null without trying again.
  static const std::unique_ptr<const MixerLibrary> mixer = OpenMixerLibrary(kMixerLibraryName);
  return mixer.get();
}

}  // namespace pomavert
