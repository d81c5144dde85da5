// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReplayRecorder.h"

#include <algorithm>
#include <chrono>

namespace pomavert {

void ReplayRecorder::Reseed() {
  source_.Reseed();
  if (recording_) replay_.events.push_back(ReplayEvent::Reseeded(source_.LastSeed()));
}

void ReplayRecorder::BeginNewGame(int level, Moment start) {
  replay_ = Replay{PlayableLevel(level), UnixSeconds(start), std::nullopt, std::nullopt, {}};
  recording_ = true;
}

void ReplayRecorder::BeginFromBoard(int level, const SavedGame& board, Moment start) {
  replay_ = Replay{PlayableLevel(level), UnixSeconds(start), board, std::nullopt, {}};
  recording_ = true;
}

void ReplayRecorder::Continue(Replay replay, std::uint32_t ms) {
  replay_ = std::move(replay);
  recording_ = true;
  Add(ReplayEvent::Resumed(ms));
}

void ReplayRecorder::Moved(Cell from, Cell to, std::uint32_t ms) { Add(ReplayEvent::Moved(from, to, ms)); }

void ReplayRecorder::Ended(std::uint32_t ms) { Add(ReplayEvent::Ended(ms)); }

void ReplayRecorder::ArrivedWithoutMove(std::uint32_t ms) { Add(ReplayEvent::ArrivedWithoutMove(ms)); }

// The game's clock may seem to step back by less than a second when a saved
// game is continued (its time is kept in whole seconds): an event never
// comes before the one it follows.
void ReplayRecorder::Add(ReplayEvent event) {
  if (!recording_) return;
  for (auto it = replay_.events.rbegin(); it != replay_.events.rend(); ++it) {
    if (it->kind == ReplayEvent::Kind::Reseed) continue;
    event.ms = std::max(event.ms, it->ms);
    break;
  }
  replay_.events.push_back(event);
}

std::int64_t UnixSeconds(Moment m) {
  return std::chrono::duration_cast<std::chrono::seconds>(m.time_since_epoch()).count();
}

}  // namespace pomavert
