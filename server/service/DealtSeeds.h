// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "game/Replay.h"
#include "platform/Random.h"
#include "server/storage/RankedStore.h"

namespace pomavert::server {

// A dealt game's id: 16 random bytes.
using RankedGameId = DealtGameId;

// The k-th seed of a dealt game (k from 0, over all its seeds in draw
// order): the first 4 bytes, big-endian, of HMAC-SHA-256 keyed with the
// secret over the id's 16 bytes followed by k as 4 bytes big-endian. Anyone
// with the secret deals the same game; no one without it can tell a seed
// before it is served.
std::uint32_t DealtSeed(const DealSecret& secret, const RankedGameId& game, std::uint32_t k);

// The random source of a dealt game: each reseed takes the game's next
// seed, counting on from `dealtSoFar`.
class DealtSeeds final : public RandomSource {
 public:
  DealtSeeds(const DealSecret& secret, const RankedGameId& game, std::uint32_t dealtSoFar)
      : secret_(secret), game_(game), next_(dealtSoFar) {}

  void Reseed() override;
  double Next() override { return numbers_.NextUnit(); }
  std::uint32_t LastSeed() const override { return seed_; }

 private:
  const DealSecret& secret_;
  RankedGameId game_;
  std::uint32_t next_;
  std::uint32_t seed_ = 0;
  SeededNumbers numbers_;
};

}  // namespace pomavert::server
