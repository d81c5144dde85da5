// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "common/UploadProtocol.h"
#include "server/storage/Dates.h"
#include "server/pages/QueryFields.h"
#include "server/storage/Scores.h"

namespace pomavert::server {

inline constexpr std::size_t kLongestAddress = 254;

struct UploadCheck {
  std::optional<Upload> Accepted;
  std::string Reason;  // why not, for the answer; empty when accepted
};

// Checks the six fields the game sends with a high score: a high score
// block, a score no higher than the game's cap, a player name of at most
// kLongestPlayerName characters, the date played (no later than tomorrow),
// the playing time as the game writes it and the player's address
// (1..254 characters). Text is UTF-8; a value that is not valid UTF-8
// is read as Windows-1252, as older clients send it. Names and addresses are
// trimmed of blanks and may hold no control characters.
UploadCheck CheckUpload(const QueryFields& fields, Day today);

}  // namespace pomavert::server
