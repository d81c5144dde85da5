// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/Clock.h"

namespace pomavert {
namespace {

using namespace std::chrono;

// Runs the test body in a given time zone and puts the old one back.
class InTimeZone {
 public:
  explicit InTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~InTimeZone() {
    if (hadOld_) ::setenv("TZ", old_.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::string old_;
  bool hadOld_ = false;
};

std::tm Local(Moment m) {
  const std::time_t t = system_clock::to_time_t(m);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

Moment LocalMoment(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return system_clock::from_time_t(std::mktime(&tm));
}

const char* const kZones[] = {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata"};

TEST(OleDate, DayZeroIsMidnightOf30December1899) {
  for (const char* zone : kZones) {
    InTimeZone tz(zone);
    const std::tm tm = Local(FromOleDate(0.0));
    EXPECT_EQ(tm.tm_year, -1) << zone;
    EXPECT_EQ(tm.tm_mon, 11) << zone;
    EXPECT_EQ(tm.tm_mday, 30) << zone;
    EXPECT_EQ(tm.tm_hour, 0) << zone;
    EXPECT_EQ(tm.tm_min, 0) << zone;
    EXPECT_EQ(tm.tm_sec, 0) << zone;
  }
}

TEST(OleDate, CountsLocalWallClockDays) {
  for (const char* zone : kZones) {
    InTimeZone tz(zone);
    struct Case {
      int year, month, day, hour, minute;
      double days;
    };
    const Case cases[] = {
        {1899, 12, 31, 12, 0, 1.5},      {1900, 3, 1, 6, 0, 61.25},
        {2000, 1, 1, 0, 0, 36526.0},     {2026, 7, 1, 18, 0, 46204.75},  // summer time where there is any
        {2026, 12, 17, 18, 0, 46373.75},
    };
    for (const auto& c : cases) {
      const Moment m = LocalMoment(c.year, c.month, c.day, c.hour, c.minute, 0);
      EXPECT_DOUBLE_EQ(ToOleDate(m), c.days) << zone << " " << c.year << "-" << c.month << "-" << c.day;
      EXPECT_EQ(FromOleDate(c.days), m) << zone << " " << c.days;
    }
  }
}

TEST(OleDate, RoundTripsBothWays) {
  for (const char* zone : kZones) {
    InTimeZone tz(zone);
    for (double days : {0.25, 1.75, 25569.0, 36526.5, 46373.123456, 46373.9999}) {
      EXPECT_NEAR(ToOleDate(FromOleDate(days)), days, 1e-6) << zone << " " << days;
    }
    const Moment now = Now();
    EXPECT_LT(std::abs(duration_cast<microseconds>(FromOleDate(ToOleDate(now)) - now).count()), 1000) << zone;
  }
}

// Before 1970 a moment with a fraction of a second comes back one second late:
// the whole seconds are truncated toward zero while the fraction is taken from
// the floor. Enable once the clock splits both with the floor.
TEST(OleDate, RoundTripsBefore1970WithFractionsOfASecond) {
  InTimeZone tz("UTC");
  for (double days : {0.1, 25568.9, 12345.678901}) {
    EXPECT_NEAR(ToOleDate(FromOleDate(days)), days, 1e-6) << days;
  }
}

// Days a Moment cannot hold (past 2261 or before 1678, as a damaged or
// forged high score record may give) fall back to day zero instead of
// overflowing.
TEST(OleDate, DamagedNumbersFallBackToDayZero) {
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300,
                     -1e12, 2958465.0 /* 9999-12-31 */, 138000.0 /* 2277 */, -657434.0 /* year 100 */,
                     -81300.0 /* 1677 */}) {
    EXPECT_EQ(FromOleDate(bad), FromOleDate(0.0)) << bad;
  }
  // 1 January 2200 and 1 January 1700 are still dates.
  EXPECT_NEAR(ToOleDate(FromOleDate(109574.0)), 109574.0, 1e-6);
  EXPECT_NEAR(ToOleDate(FromOleDate(-72684.0)), -72684.0, 1e-6);
}

TEST(Clock, WholeSecondsBetweenMoments) {
  const Moment a = Now();
  EXPECT_EQ(SecondsBetween(a, a + milliseconds(2999)), 2);
  EXPECT_EQ(SecondsBetween(a, a + seconds(40000)), 40000);
  EXPECT_EQ(SecondsBetween(a + seconds(5), a), -5);
  EXPECT_EQ(SecondsBetween(MinusSeconds(a, 75), a), 75);
}

TEST(Clock, TodayIsLocalMidnight) {
  InTimeZone tz("Europe/Berlin");
  const Moment m = LocalMoment(2026, 3, 29, 15, 30, 10);  // the day summer time starts
  const std::tm tm = Local(StartOfDay(m));
  EXPECT_EQ(tm.tm_mday, 29);
  EXPECT_EQ(tm.tm_hour, 0);
  EXPECT_EQ(tm.tm_min, 0);
  EXPECT_EQ(FormatIsoDate(m), "2026-03-29");
  const std::tm today = Local(Today());
  EXPECT_EQ(today.tm_hour + today.tm_min + today.tm_sec, 0);
}

}  // namespace
}  // namespace pomavert
