// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/storage/Scores.h"

namespace pomavert::server {

using Day = std::chrono::sys_days;

// Today's date in UTC, the server's calendar.
Day TodayUtc();

// "yyyy-mm-dd" of a real calendar day; nothing for any other text.
std::optional<Day> ParseIsoDate(std::string_view text);
std::string FormatIsoDate(Day day);

// The first day a list of the period takes in: the last 30, 7 or 1 days
// up to today. Empty for all time (every date comes after it).
std::string FirstDayOf(Period period, Day today);

}  // namespace pomavert::server
