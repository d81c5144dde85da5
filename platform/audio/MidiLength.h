// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace pomavert {

// The playing time of a standard MIDI file in seconds, from its tempo map
// and the end of its longest track. 0 when the file cannot be read or is
// not a MIDI file.
double MidiDuration(const std::string& path);
// The same for the file's bytes.
double MidiDuration(std::span<const std::uint8_t> data);

}  // namespace pomavert
