// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <chrono>

#include "Rounding.h"

namespace pomavert {

// Generates the game's random numbers and turns them into draws. A source gets a 32-bit seed from
// the clock or from a pinned sequence, remembers it and expands it through SeedNumbers, so the
// recorded seed alone rebuilds the same numbers. Changing a constant or a step here changes what
// existing recordings play.
std::uint64_t SeededNumbers::NextBits() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void SeedNumbers(SeededNumbers& numbers, std::uint32_t seed) {
  // Neighbouring seeds start far apart: the seed is spread over all 64 bits.
  numbers.Seed(static_cast<std::uint64_t>(seed) * 0xD1B54A32D192ED03ull ^ 0x5DEECE66Dull);
}

ClockSeededRandom::ClockSeededRandom() { Reseed(); }

void ClockSeededRandom::Reseed() {
  if (pinned_) {
    // Pinned seeds have their own generator because Use() restarts numbers_ at each reseeding.
    Use(static_cast<std::uint32_t>(pinnedSeeds_.NextBits() >> 32));
    return;
  }
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // The cut value wraps around about every 71.6 minutes.
  Use(static_cast<std::uint32_t>(micros.count()));
}

void ClockSeededRandom::Pin(std::uint64_t seed) {
  pinnedSeeds_.Seed(seed);
  pinned_ = true;
  // Reseeding at once makes even the first draws after Pin() reproducible, and uses up the first
  // pinned seed.
  Reseed();
}

void ClockSeededRandom::Use(std::uint32_t seed) {
  seed_ = seed;
  SeedNumbers(numbers_, seed);
}

ScriptedRandom::ScriptedRandom(std::vector<double> numbers) : numbers_(std::move(numbers)) {}

void ScriptedRandom::Feed(std::vector<double> numbers) {
  numbers_ = std::move(numbers);
  taken_ = 0;
}

double ScriptedRandom::Next() {
  if (numbers_.empty()) return 0.0;
  // With {0.2, 0.7} the third call gives 0.7 again, while taken_ goes on counting to 3.
  const std::size_t i = taken_ < numbers_.size() ? taken_ : numbers_.size() - 1;
  ++taken_;
  return numbers_[i];
}

int Draw(RandomSource& random, int factor, int modulus) {
  // Rounding can reach the factor itself: 0.96 x 10 rounds to 10, and modulus 10 folds that to 0.
  const long long n = RoundHalfEven(random.Next() * factor);
  return static_cast<int>(n % modulus);
}

}  // namespace pomavert
