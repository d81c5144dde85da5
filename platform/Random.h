// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace pomavert {

// The game's random source: uniform numbers in [0, 1), reseeded from the
// time of day before each batch of draws.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Reseed() = 0;
  virtual double Next() = 0;
  // The seed the last Reseed() set, as a replay records it; 0 for sources
  // whose numbers come from no seed.
  virtual std::uint32_t LastSeed() const { return 0; }
};

// Our own generator (SplitMix64): a seed gives the same numbers on every
// compiler, library and machine, so a game recorded here plays the same
// everywhere. The standard library's engines are exact too, but its
// distributions are not, and one small generator of our own leaves nothing
// to doubt.
class SeededNumbers {
 public:
  void Seed(std::uint64_t seed) { state_ = seed; }
  std::uint64_t NextBits();
  // 53 random bits scaled into [0, 1); never 1.0.
  double NextUnit() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t state_ = 0;
};

// The real source, reseeded from the clock: the seed is the clock's
// microseconds, cut to 32 bits. Seeds taken close together differ by little,
// which keeps a recorded game small, and the generator scatters them.
class ClockSeededRandom final : public RandomSource {
 public:
  ClockSeededRandom();
  void Reseed() override;
  double Next() override { return numbers_.NextUnit(); }
  std::uint32_t LastSeed() const override { return seed_; }
  // Fixes the seeds, for reproducible runs (benchmarks, random-play tests):
  // each Reseed() then takes the next seed of a sequence that starts from
  // `seed` instead of reading the clock.
  void Pin(std::uint64_t seed);

 private:
  void Use(std::uint32_t seed);

  SeededNumbers numbers_;
  SeededNumbers pinnedSeeds_;
  std::uint32_t seed_ = 0;
  bool pinned_ = false;
};

// A source that hands out chosen numbers in order and then repeats the last
// one; Reseed() changes nothing. For tests that need exact draws.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> numbers = {});
  void Feed(std::vector<double> numbers);
  void Reseed() override {}
  double Next() override;
  std::size_t Taken() const { return taken_; }

 private:
  std::vector<double> numbers_;
  std::size_t taken_ = 0;
};

// The generator behind a recorded seed, shared by the game and its replays.
void SeedNumbers(SeededNumbers& numbers, std::uint32_t seed);

// One draw of the game: N = round-half-even(r x factor), result N mod modulus.
int Draw(RandomSource& random, int factor, int modulus);

}  // namespace pomavert
