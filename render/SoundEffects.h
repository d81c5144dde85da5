// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "game/GameState.h"

namespace pomavert {

// The four effects, as paths in the installation.
inline constexpr std::string_view kSoundNewGame = "\\Sounds\\1.wav";
inline constexpr std::string_view kSoundArrival = "\\Sounds\\2.wav";
inline constexpr std::string_view kSoundBlast = "\\Sounds\\4.wav";
inline constexpr std::string_view kSoundLine = "\\Sounds\\5.wav";

// The one way the game plays an effect: nothing while SoundOn is clear;
// otherwise SoundFile := the installation path of the sound, then it starts
// without waiting, cutting off any effect still playing.
void PlayGameSound(const SettingsMirror& settings, MediaMirror& media, std::string_view sound);

}  // namespace pomavert
