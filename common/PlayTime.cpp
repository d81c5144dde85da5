// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PlayTime.h"

#include <charconv>
#include <limits>

namespace pomavert {

// Converts playing times between seconds and text. The parser formats its result again and
// compares, so a change to the written form must be made in both functions.
std::string FormatPlayTime(std::int32_t seconds) {
  // 3725 seconds leave 125 after the hour, giving "1h2m5s".
  return std::to_string(seconds / 3600) + "h" + std::to_string(seconds % 3600 / 60) + "m" +
         std::to_string(seconds % 60) + "s";
}

std::optional<std::int32_t> ParsePlayTime(std::string_view text) {
  std::int64_t parts[3] = {};
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (int k = 0; k < 3; ++k) {
    // from_chars would take a minus sign, so a digit is required first.
    if (at == end || *at < '0' || *at > '9') return std::nullopt;
    const auto [next, error] = std::from_chars(at, end, parts[k]);
    if (error != std::errc() || next == end || *next != "hms"[k]) return std::nullopt;
    at = next + 1;
  }
  // Hours may pass 59, but minutes and seconds may not, and nothing may follow the "s".
  if (at != end || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  const std::int64_t seconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
  if (parts[0] > std::numeric_limits<std::int32_t>::max() / 3600 ||
      seconds > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  // One way of writing each time, so an upload sent twice reads the same.
  if (FormatPlayTime(static_cast<std::int32_t>(seconds)) != text) return std::nullopt;
  return static_cast<std::int32_t>(seconds);
}

}  // namespace pomavert
