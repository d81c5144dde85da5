// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>

#include "platform/Random.h"

namespace pomavert {

// The random source of a ranked game: while it deals, each Reseed() takes
// the next seed the score server handed over, in the order they came, and
// the numbers follow from that seed exactly as from a clock seed, so a
// recording keeps it as any other seed. When it does not deal (the game is
// not ranked, or no longer) it is the clock's source it stands for.
//
// It never blocks: the turn asks HasSeed() before a step that reseeds and
// waits itself. A Reseed() with no seed handed is a game that can no longer
// be dealt: the source stops dealing, takes the clock's seed, and tells
// `ranOut`, so the game goes on unranked instead of stopping.
class DealtRandom final : public RandomSource {
 public:
  explicit DealtRandom(RandomSource& clock) : clock_(clock) {}

  // Dealing starts with no seed handed yet; seeds left from before are dropped.
  void Deal();
  // The clock's seeds from here on; seeds handed and not taken are dropped.
  void StopDealing();
  // Seeds the server dealt, in draw order, after those still waiting.
  void Hand(std::span<const std::uint32_t> seeds);

  bool Dealing() const { return dealing_; }
  bool HasSeed() const { return !seeds_.empty(); }
  std::size_t SeedsLeft() const { return seeds_.size(); }

  // Called, once, when a Reseed() finds no seed while dealing.
  void OnRanOut(std::function<void()> ranOut) { ranOut_ = std::move(ranOut); }

  void Reseed() override;
  double Next() override;
  std::uint32_t LastSeed() const override;

 private:
  RandomSource& clock_;
  std::deque<std::uint32_t> seeds_;
  std::function<void()> ranOut_;
  SeededNumbers numbers_;
  std::uint32_t seed_ = 0;
  bool dealing_ = false;
  bool fromDeal_ = false;  // whether the numbers now come from a dealt seed
};

}  // namespace pomavert
