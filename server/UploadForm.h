#pragma once

#include <optional>
#include <string>

#include "server/Dates.h"
#include "server/QueryFields.h"
#include "server/Scores.h"

namespace pomavert::server {

inline constexpr std::size_t kLongestPlayerName = 20;  // characters, after trimming
inline constexpr std::size_t kLongestAddress = 254;

struct UploadCheck {
  std::optional<Upload> Accepted;
  std::string Reason;  // why not, for the answer; empty when accepted
};

// Checks the six fields the game sends with a high score: level 1..6, score
// 0..32767, a player name of 1..20 characters, the date played (no later
// than tomorrow), the playing time as the game writes it and the player's
// address (1..254 characters). Text is UTF-8; a value that is not valid UTF-8
// is read as Windows-1252, as older clients send it. Names and addresses are
// trimmed of blanks and may hold no control characters.
UploadCheck CheckUpload(const QueryFields& fields, Day today);

}  // namespace pomavert::server
