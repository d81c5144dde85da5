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
  // Two absent boards or ids count as equal; boards that are both present go through the SavedGame
  // comparison above.
  return a.level == b.level && a.startedAt == b.startedAt && a.restoredFrom == b.restoredFrom &&
         a.dealtGame == b.dealtGame && a.events == b.events;
}

std::string DealtGameIdText(const DealtGameId& id) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * id.size());
  for (const std::uint8_t byte : id) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

std::optional<DealtGameId> ParseDealtGameId(std::string_view text) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  DealtGameId id{};
  // This check keeps both indexes in the loop below within the text.
  if (text.size() != 2 * id.size()) return std::nullopt;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const int high = digit(text[2 * i]), low = digit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit is the high half: "3a" gives 3 << 4 | 10, which is 58.
    id[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return id;
}

std::uint32_t GameMilliseconds(const BoardAndScore& game, Moment now) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - game.StartTime).count();
  // Clamped in 64 bits before narrowing: a time before the start gives 0 instead of wrapping to a
  // huge value, and an overlong game stays at 4294967295.
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(ms, 0, UINT32_MAX));
}

}  // namespace pomavert
