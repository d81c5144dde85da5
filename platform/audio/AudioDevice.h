// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pomavert {

// The sound device is opened once, on first use. When it cannot be opened
// the game stays silent: every sound call then does nothing and fails never.
bool EnsureAudioOpen();
bool AudioIsOpen();
// Counts the openings of the device, so that a sound object made before the
// device was closed is known to be gone with it.
int AudioSession();

// Stops everything and closes the device (at exit, and in tests so that a
// recorded output is complete). The next sound opens it again.
void CloseAudio();

}  // namespace pomavert
