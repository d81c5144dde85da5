// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/SoundEffects.h"

#include "platform/ProgramFolder.h"
#include "platform/audio/SoundEffect.h"

namespace pomavert {

void PlayGameSound(const SettingsMirror& settings, MediaMirror& media, std::string_view sound) {
  if (!settings.SoundOn) return;
  // The path is stored in the mirror first and played from there, so a muted call, which returns
  // above, leaves the previous SoundFile unchanged.
  media.SoundFile = InstallPath(sound).string();
  PlaySoundEffect(media.SoundFile, 0);
}

}  // namespace pomavert
