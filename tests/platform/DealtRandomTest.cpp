// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/DealtRandom.h"

namespace pomavert {
namespace {

// The numbers a seed gives, as a replay plays them back.
std::vector<double> NumbersOf(std::uint32_t seed, int count) {
  // A fresh generator for each call makes the list depend on the seed alone.
  SeededNumbers numbers;
  SeedNumbers(numbers, seed);
  std::vector<double> out;
  for (int i = 0; i < count; ++i) out.push_back(numbers.NextUnit());
  return out;
}

std::vector<double> Take(RandomSource& random, int count) {
  std::vector<double> out;
  for (int i = 0; i < count; ++i) out.push_back(random.Next());
  return out;
}

TEST(DealtRandom, EachReseedTakesTheNextHandedSeedInOrder) {
  ClockSeededRandom clock;
  DealtRandom dealt(clock);
  dealt.Deal();
  const std::array<std::uint32_t, 2> first{7u, 0xFFFFFFFFu};
  const std::array<std::uint32_t, 1> second{123456u};
  dealt.Hand(first);
  // A second hand-over adds to the queue, so the seeds come out as 7, 0xFFFFFFFF, 123456.
  dealt.Hand(second);
  for (std::uint32_t seed : {7u, 0xFFFFFFFFu, 123456u}) {
    ASSERT_TRUE(dealt.HasSeed());
    dealt.Reseed();
    EXPECT_EQ(dealt.LastSeed(), seed);
    // Drawing numbers between reseeds must not use up a seed; the next pass still finds its own.
    EXPECT_EQ(Take(dealt, 4), NumbersOf(seed, 4)) << seed;
  }
  // The queue is empty but dealing goes on: it ends only at a reseed that finds no seed.
  EXPECT_FALSE(dealt.HasSeed());
  EXPECT_TRUE(dealt.Dealing());
}

TEST(DealtRandom, RunningOutTurnsToTheClockAndTellsOnce) {
  // The twin has the same pin and shows what the clock alone would give.
  ClockSeededRandom clock, twin;
  clock.Pin(99);
  twin.Pin(99);
  DealtRandom dealt(clock);
  int told = 0;
  dealt.OnRanOut([&] { ++told; });
  dealt.Deal();
  // Nothing was handed, so this reseed reports the shortage, ends dealing and takes its seed from
  // the clock.
  dealt.Reseed();
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(dealt.Dealing());
  // One reseed each keeps the two pinned sources at the same step; another here would make the
  // comparisons fail.
  twin.Reseed();
  EXPECT_EQ(dealt.LastSeed(), twin.LastSeed());
  EXPECT_EQ(Take(dealt, 3), Take(twin, 3));
  dealt.Reseed();
  EXPECT_EQ(told, 1);
}

TEST(DealtRandom, SeedsNotTakenAreDroppedWhenDealingStopsOrStartsAgain) {
  ClockSeededRandom clock;
  clock.Pin(5);
  DealtRandom dealt(clock);
  const std::array<std::uint32_t, 2> seeds{1u, 2u};

  dealt.Deal();
  dealt.Hand(seeds);
  dealt.StopDealing();
  EXPECT_FALSE(dealt.HasSeed());
  dealt.Reseed();
  // The source passed to the constructor must itself have been reseeded, not a copy of it, for the
  // two seeds to agree.
  EXPECT_EQ(dealt.LastSeed(), clock.LastSeed());

  dealt.Deal();
  dealt.Hand(seeds);
  // Starting again while already dealing empties the queue; otherwise two seeds would be left.
  dealt.Deal();
  EXPECT_EQ(dealt.SeedsLeft(), 0u);
}

// Not dealing, it is the clock's source: seeds handed then are ignored.
TEST(DealtRandom, WithoutDealingItIsTheClock) {
  ClockSeededRandom clock, twin;
  clock.Pin(42);
  twin.Pin(42);
  DealtRandom dealt(clock);
  const std::array<std::uint32_t, 1> seed{77u};
  dealt.Hand(seed);
  dealt.Reseed();
  twin.Reseed();
  EXPECT_EQ(dealt.LastSeed(), twin.LastSeed());
  EXPECT_NE(dealt.LastSeed(), 77u);
  EXPECT_EQ(Take(dealt, 3), Take(twin, 3));
}

}  // namespace
}  // namespace pomavert
