// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"
#include "platform/Rounding.h"

namespace pomavert {
namespace {

// Checks the rounding rule, the draw built on it, and the random sources that feed it. Scripted
// numbers make a draw's result exact, while the clock's source is tested by repeating pinned seeds
// and by the range and balance of its numbers.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    long long rounded;
  };
  // A half goes up or down depending on its neighbours: 2.5 gives 2 but 3.5 gives 4, and 209.5
  // gives 210.
  const Case cases[] = {
      {0.0, 0},     {0.5, 0},       {1.5, 2},     {2.5, 2},     {3.5, 4},         {4.5, 4},
      {-0.5, 0},    {-1.5, -2},     {-2.5, -2},   {-3.5, -4},   {2.4999999, 2},   {2.5000001, 3},
      {7.0, 7},     {-7.3, -7},     {-7.7, -8},   {8099.5, 8100}, {209.5, 210},   {1e9 + 0.5, 1000000000},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Draw, RoundsTheScaledNumberThenTakesTheRemainder) {
  struct Case {
    double r;
    int factor, modulus, result;
  };
  // Rounding can reach the factor itself: 0.9999999 x 210 is 209.99998, which becomes 210, and 210
  // mod 7 is 0.
  const Case cases[] = {
      {0.0, 210, 7, 0},    {0.625, 4, 4, 2},  // 2.5 rounds to 2
      {0.875, 4, 4, 0},                       // 3.5 rounds to 4, 4 mod 4 = 0
      {0.9999999, 210, 7, 0},                 // 210 mod 7
      {0.5, 660, 23, 330 % 23},               {0.99, 8100, 81, 8019 % 81},
  };
  for (const auto& c : cases) {
    ScriptedRandom random({c.r});
    EXPECT_EQ(Draw(random, c.factor, c.modulus), c.result) << c.r << " x " << c.factor;
  }
}

TEST(ScriptedRandom, HandsOutItsNumbersThenRepeatsTheLast) {
  ScriptedRandom random({0.25, 0.75});
  // Reseeding must neither skip nor restart the script; the first number still comes next.
  random.Reseed();
  EXPECT_EQ(random.Next(), 0.25);
  EXPECT_EQ(random.Next(), 0.75);
  EXPECT_EQ(random.Next(), 0.75);
  // The repeated last number counts as taken too.
  EXPECT_EQ(random.Taken(), 3u);
  // New numbers replace the old script and set the count back to zero.
  random.Feed({0.5});
  EXPECT_EQ(random.Taken(), 0u);
  EXPECT_EQ(random.Next(), 0.5);
}

std::vector<double> Take(RandomSource& random, int count) {
  std::vector<double> numbers;
  for (int i = 0; i < count; ++i) {
    // Over 200 numbers this reseeds 29 times, starting before the first, so the seeds that follow
    // the pinned one are compared as well.
    if (i % 7 == 0) random.Reseed();
    numbers.push_back(random.Next());
  }
  return numbers;
}

TEST(ClockSeededRandom, PinnedSeedRepeatsItsSequenceThroughReseeds) {
  ClockSeededRandom a, b, c;
  a.Pin(42);
  b.Pin(42);
  c.Pin(43);
  const auto first = Take(a, 200);
  EXPECT_EQ(first, Take(b, 200));
  EXPECT_NE(first, Take(c, 200));
}

TEST(ClockSeededRandom, NumbersAreInTheUnitIntervalAndSpread) {
  // Without a pin the numbers may differ from run to run, so the limits below have to hold for any
  // seed.
  ClockSeededRandom random;
  int low = 0;
  for (int i = 0; i < 100000; ++i) {
    const double r = random.Next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    low += r < 0.5;
  }
  // Far outside any fair coin's reach (about 20 standard deviations).
  EXPECT_GT(low, 47000);
  EXPECT_LT(low, 53000);
}

}  // namespace
}  // namespace pomavert
