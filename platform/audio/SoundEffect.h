// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace pomavert {

// Plays a wave file on the one effect channel, so a new effect cuts off the
// one still playing. wait = 0 returns at once; any other value returns when
// the sound has finished. A missing or unplayable file, or no sound device,
// plays nothing.
void PlaySoundEffect(const std::string& path, int wait);

// How many sound files PlaySoundEffect has opened since the program started.
int SoundFilesOpened();

}  // namespace pomavert
