// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Replay.h"

#include <algorithm>
#include <chrono>

namespace pomavert {

bool operator==(const SavedGame& a, const SavedGame& b) {
  return a.board == b.board && a.score == b.score && a.seconds == b.seconds;
}

bool operator==(const Replay& a, const Replay& b) {
  return a.level == b.level && a.startedAt == b.startedAt && a.restoredFrom == b.restoredFrom &&
         a.events == b.events;
}

std::uint32_t GameMilliseconds(const BoardAndScore& game, Moment now) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - game.StartTime).count();
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(ms, 0, UINT32_MAX));
}

}  // namespace pomavert
