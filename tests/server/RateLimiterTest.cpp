// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "server/storage/RateLimiter.h"

namespace pomavert::test {
namespace {

using server::RateLimiter;
using namespace std::chrono_literals;

// Feeds the limiter a fixed series of times instead of sleeping, then checks that a rate of zero
// turns limiting off. The steps run in order against one limiter, so what a client has left
// carries over from row to row.
TEST(RateLimiter, ABurstThenOneUploadPerSecondAtSixtyAMinute) {
  RateLimiter limiter(60, 3);
  const auto t0 = RateLimiter::Clock::time_point{} + 1h;
  struct Step {
    const char* client;
    std::chrono::milliseconds at;
    bool allowed;
  };
  // Sixty a minute earns one upload a second: at 500ms "a" has half of one and is refused, at
  // 1000ms exactly one. By 60000ms 59 more have been earned, but the burst caps them at 3.
  const Step steps[] = {
      {"a", 0ms, true},     {"a", 0ms, true},     {"a", 0ms, true},  {"a", 0ms, false},  // the burst is spent
      {"b", 0ms, true},                                                                  // another client
      {"a", 500ms, false},  {"a", 1000ms, true},  {"a", 1000ms, false},                  // one a second
      {"a", 60000ms, true}, {"a", 60000ms, true}, {"a", 60000ms, true}, {"a", 60000ms, false},  // full again, no more
  };
  for (const Step& step : steps)
    EXPECT_EQ(limiter.Allow(step.client, t0 + step.at), step.allowed) << step.client << " at " << step.at.count();
}

TEST(RateLimiter, NoLimitWhenTheRateIsZero) {
  RateLimiter limiter(0, 1);
  // With a burst of 1, the second call would fail if the burst still counted at rate zero.
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(limiter.Allow("a"));
}

}  // namespace
}  // namespace pomavert::test
