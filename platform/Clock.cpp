// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <cmath>
#include <ctime>

namespace pomavert {
namespace {

using namespace std::chrono;

constexpr double kSecondsPerDay = 86400.0;
// Days from 30 December 1899 to 1 January 1970.
constexpr double kOleEpochOffsetDays = 25569.0;

std::tm LocalTime(Moment m) {
  const std::time_t t = system_clock::to_time_t(m);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

// The local wall-clock reading of a moment, expressed as seconds since 1970
// as if the wall clock were UTC; this is what OLE day counts encode.
double WallSeconds(Moment m) {
  const auto whole = floor<seconds>(m);
  const std::tm tm = LocalTime(time_point_cast<system_clock::duration>(whole));
  return static_cast<double>(whole.time_since_epoch().count() + tm.tm_gmtoff) +
         duration<double>(m - whole).count();
}

Moment FromWallSeconds(double wall) {
  const double whole = std::floor(wall);
  std::time_t t = static_cast<std::time_t>(whole);
  std::tm tm{};
  gmtime_r(&t, &tm);
  tm.tm_isdst = -1;
  const std::time_t local = mktime(&tm);
  return system_clock::from_time_t(local) +
         duration_cast<system_clock::duration>(duration<double>(wall - whole));
}

std::string Format(Moment m, const char* pattern) {
  const std::tm tm = LocalTime(m);
  char text[64];
  const std::size_t n = std::strftime(text, sizeof text, pattern, &tm);
  return std::string(text, n);
}

}  // namespace

Moment Now() { return system_clock::now(); }

Moment StartOfDay(Moment m) {
  std::tm tm = LocalTime(m);
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  tm.tm_isdst = -1;
  return system_clock::from_time_t(mktime(&tm));
}

std::int64_t SecondsBetween(Moment a, Moment b) {
  return duration_cast<seconds>(b - a).count();
}

Moment MinusSeconds(Moment m, std::int64_t s) { return m - seconds(s); }

double ToOleDate(Moment m) { return WallSeconds(m) / kSecondsPerDay + kOleEpochOffsetDays; }

Moment FromOleDate(double days) {
  // Damaged files can hold any eight bytes: keep to the years a Moment can
  // hold, 1678 to 2261 (nanoseconds from 1970 in 64 bits), with a day to
  // spare for the time zone. Beyond them the conversion would overflow.
  constexpr double kLastDay = kOleEpochOffsetDays + 106750.0;
  constexpr double kFirstDay = kOleEpochOffsetDays - 106750.0;
  if (!std::isfinite(days) || days < kFirstDay || days > kLastDay) days = 0.0;
  return FromWallSeconds((days - kOleEpochOffsetDays) * kSecondsPerDay);
}

std::string FormatIsoDate(Moment m) { return Format(m, "%Y-%m-%d"); }

std::string FormatShortDate(Moment m) { return Format(m, "%x"); }

}  // namespace pomavert
