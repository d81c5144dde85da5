#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace pomavert {

// The game's random source: uniform numbers in [0, 1), reseeded from the
// time of day before each batch of draws.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Reseed() = 0;
  virtual double Next() = 0;
};

// The real source: a Mersenne twister seeded from the high-resolution clock.
class ClockSeededRandom final : public RandomSource {
 public:
  ClockSeededRandom();
  void Reseed() override;
  double Next() override;
  // Fixes the seed, for reproducible runs (benchmarks, random-play tests);
  // Reseed() then continues the sequence instead of reading the clock.
  void Pin(std::uint64_t seed);

 private:
  std::mt19937_64 engine_;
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

// One draw of the game: N = round-half-even(r x factor), result N mod modulus.
int Draw(RandomSource& random, int factor, int modulus);

}  // namespace pomavert
