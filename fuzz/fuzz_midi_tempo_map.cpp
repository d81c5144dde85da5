// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI reader that times the background music: any bytes give a
// length of zero or more seconds, never a crash or a hang.
#include <cmath>

#include "fuzz/FuzzFolder.h"
#include "platform/audio/MidiLength.h"

using namespace pomavert;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const double seconds = MidiDuration(std::span<const std::uint8_t>(data, size));
  fuzzing::Check(std::isfinite(seconds) && seconds >= 0, "a piece lasts zero or more seconds");
  return 0;
}
