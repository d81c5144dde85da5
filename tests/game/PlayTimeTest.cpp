// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "common/PlayTime.h"

namespace pomavert {
namespace {

TEST(PlayTime, WritesHoursMinutesSecondsAndReadsThemBack) {
  struct Case {
    std::int32_t seconds;
    const char* text;
  };
  // 3725 is 3600 + 2 * 60 + 5, hence 1h2m5s. Hours are not folded into days: 360000 seconds are
  // 100h.
  for (const Case c : {Case{0, "0h0m0s"}, Case{59, "0h0m59s"}, Case{900, "0h15m0s"}, Case{3600, "1h0m0s"},
                       Case{3725, "1h2m5s"}, Case{86399, "23h59m59s"}, Case{360000, "100h0m0s"}}) {
    EXPECT_EQ(FormatPlayTime(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(ParsePlayTime(c.text), std::optional<std::int32_t>(c.seconds)) << c.text;
  }
}

// Leading zeros, signs, spaces, capitals and minutes or seconds of 60 are refused, so a time has
// just one accepted spelling.
TEST(PlayTime, ReadsNoOtherWritingOfATime) {
  for (const char* text : {"", "0h15m", "15m0s", "0h15m0", "0h60m0s", "0h0m60s", "0h05m0s", "00h0m0s",
                           "-1h0m0s", "+1h0m0s", "1 h0m0s", "0h15m0s ", "0H15M0S", "1h2m3s4s",
                           "596524h0m0s", "99999999999999999999h0m0s", "0x1h0m0s"})
    EXPECT_EQ(ParsePlayTime(text), std::nullopt) << text;
  // The largest 32-bit value: 596523 * 3600 + 14 * 60 + 7. The 596524h above would overflow it.
  EXPECT_EQ(ParsePlayTime("596523h14m7s"), 2147483647);
}

}  // namespace
}  // namespace pomavert
