// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/ReplayFile.h"
#include "server/storage/Dates.h"
#include "server/storage/Scores.h"

namespace pomavert::server {

// How far the playing time the game wrote may stray from its replay's
// clock: the two are read a moment apart, and each rounds down.
inline constexpr int kPlayTimeLeewaySeconds = 5;

struct ReplayCheck {
  // The entry to store: the replay's score, level, date and time under the
  // uploaded name; nothing when the replay contradicts the upload.
  std::optional<Upload> Accepted;
  std::string Reason;  // why not, for the answer
  // The replay as read, when it was accepted with one.
  std::optional<Replay> Played;
};

// Plays the replay that came with `claimed` (its query fields, checked)
// through the game's own rules. A replay that is damaged, breaks a rule,
// does not end the game, or disagrees with the score, level, playing time or
// date it came with is refused. One that starts from a restored board proves
// only the moves after it: it is kept, unverified. No replay at all: the
// upload is kept as it came, unverified.
ReplayCheck CheckReplay(const Upload& claimed, std::string_view replay, Day today);

}  // namespace pomavert::server
