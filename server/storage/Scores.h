// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/Levels.h"

namespace pomavert::server {

inline constexpr int kScoresPerPage = 50;

// One high score as the game uploads it, checked.
struct Upload {
  int Level = 1;
  std::string PlayerName;  // UTF-8, trimmed
  int Score = 0;
  std::string Date;  // "yyyy-mm-dd", the day the game was played
  std::int32_t PlaySeconds = 0;
  std::string Address;  // the player's address: stored, never shown
  // The game's replay, exactly as it came; empty when none did.
  std::string Replay;
  // True when the replay was played here and agreed from the first move.
  bool Verified = false;
  // True when the replay is, event for event, a game whose seeds this
  // server dealt, played to its end.
  bool Ranked = false;
};

enum class Period { All, Month, Week, Day };
// Every period, in the order the list pages offer them.
inline constexpr std::array kPeriods = {Period::All, Period::Month, Period::Week, Period::Day};

// Which page of which online list.
struct ListQuery {
  int Level = 1;
  Period Within = Period::All;
  int Page = 1;
  // Only the entries whose replay was played here; the ranks are counted
  // among them.
  bool VerifiedOnly = false;
  // Only the games whose seeds this server dealt (the default view).
  bool RankedOnly = false;
};

// One row of an online list.
struct ListedScore {
  int Rank = 0;
  std::string PlayerName;
  int Score = 0;
  std::string Date;
  std::int32_t PlaySeconds = 0;
  bool Verified = false;
  std::int64_t Id = 0;  // the entry's number, which its replay is found by
  bool Ranked = false;  // a game whose seeds this server dealt
};

}  // namespace pomavert::server
