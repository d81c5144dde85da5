// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/storage/Dates.h"

#include <cstdio>

namespace pomavert::server {

// Converts between calendar days and their "yyyy-mm-dd" text, and works out where a list's period
// begins. Days are whole UTC days, so arithmetic on them needs no time of day, and the fixed-width
// text sorts in the same order as the dates.
Day TodayUtc() { return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()); }

std::optional<Day> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int parts[3] = {};
  const int widths[3] = {4, 2, 2};
  std::size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    for (int d = 0; d < widths[k]; ++d, ++at) {
      if (text[at] < '0' || text[at] > '9') return std::nullopt;
      parts[k] = parts[k] * 10 + (text[at] - '0');
    }
    // For the last part this steps past the end of the text, to 11, but the loop is over and
    // nothing is read there.
    ++at;  // the dash
  }
  const std::chrono::year_month_day date{std::chrono::year(parts[0]), std::chrono::month(parts[1]),
                                         std::chrono::day(parts[2])};
  // Digits in the right places are not enough: 2023-02-29 and month 13 are refused here.
  if (!date.ok()) return std::nullopt;
  return Day(date);
}

std::string FormatIsoDate(Day day) {
  const std::chrono::year_month_day date(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::string FirstDayOf(Period period, Day today) {
  using std::chrono::days;
  switch (period) {
    // Today counts as one of the days, hence 29 and not 30: on 2024-03-30 the list starts at
    // 2024-03-01.
    case Period::Month: return FormatIsoDate(today - days(29));
    case Period::Week: return FormatIsoDate(today - days(6));
    case Period::Day: return FormatIsoDate(today);
    case Period::All: break;
  }
  return {};
}

}  // namespace pomavert::server
