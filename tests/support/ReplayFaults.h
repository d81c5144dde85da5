// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "game/Playback.h"
#include "game/ReplayFile.h"

// Faults of the replay reader and the playback in a failed check's message.
namespace pomavert {

inline std::ostream& operator<<(std::ostream& out, const ReplayReadFault& fault) {
  out << "read fault " << static_cast<int>(fault.kind) << " at byte " << fault.byte;
  if (fault.error) out << " (" << fault.error.message() << ")";
  return out;
}

inline std::ostream& operator<<(std::ostream& out, const PlaybackFault& fault) {
  return out << "playback fault " << static_cast<int>(fault.kind) << " (illegal move "
             << static_cast<int>(fault.illegal) << ") at event " << fault.event << ", move " << fault.move;
}

}  // namespace pomavert
