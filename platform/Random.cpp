#include "Random.h"

#include <chrono>

#include "Rounding.h"

namespace pomavert {

ClockSeededRandom::ClockSeededRandom() { Reseed(); }

void ClockSeededRandom::Reseed() {
  if (pinned_) return;
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(ticks) ^ 0x9E3779B97F4A7C15ull);
}

void ClockSeededRandom::Pin(std::uint64_t seed) {
  engine_.seed(seed);
  pinned_ = true;
}

double ClockSeededRandom::Next() {
  // 53 random bits scaled into [0, 1); never 1.0.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

ScriptedRandom::ScriptedRandom(std::vector<double> numbers) : numbers_(std::move(numbers)) {}

void ScriptedRandom::Feed(std::vector<double> numbers) {
  numbers_ = std::move(numbers);
  taken_ = 0;
}

double ScriptedRandom::Next() {
  if (numbers_.empty()) return 0.0;
  const std::size_t i = taken_ < numbers_.size() ? taken_ : numbers_.size() - 1;
  ++taken_;
  return numbers_[i];
}

int Draw(RandomSource& random, int factor, int modulus) {
  const long long n = RoundHalfEven(random.Next() * factor);
  return static_cast<int>(n % modulus);
}

}  // namespace pomavert
