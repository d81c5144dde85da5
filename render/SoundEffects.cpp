// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/SoundEffects.h"

#include "platform/ProgramFolder.h"
#include "platform/audio/SoundEffect.h"

namespace pomavert {

void PlayGameSound(GameState& state, std::string_view sound) {
  if (!state.SoundOn) return;
  state.SoundFile = InstallPath(sound).string();
  PlaySoundEffect(state.SoundFile, 0);
}

}  // namespace pomavert
