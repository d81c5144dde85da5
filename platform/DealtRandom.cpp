// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DealtRandom.h"

namespace pomavert {

// Chooses at each Reseed() where the numbers come from: the oldest waiting seed while dealing,
// else the clock. Next() and LastSeed() keep to that choice until the next Reseed(), even if
// Deal() or StopDealing() is called in between.
void DealtRandom::Deal() {
  seeds_.clear();
  dealing_ = true;
}

void DealtRandom::StopDealing() {
  seeds_.clear();
  dealing_ = false;
}

void DealtRandom::Hand(std::span<const std::uint32_t> seeds) { seeds_.insert(seeds_.end(), seeds.begin(), seeds.end()); }

void DealtRandom::Reseed() {
  if (dealing_ && !seeds_.empty()) {
    seed_ = seeds_.front();
    seeds_.pop_front();
    SeedNumbers(numbers_, seed_);
    fromDeal_ = true;
    return;
  }
  if (dealing_) {
    // Dealing ends before the callback runs, so ranOut_ already finds Dealing() false.
    StopDealing();
    if (ranOut_) ranOut_();
  }
  clock_.Reseed();
  fromDeal_ = false;
}

double DealtRandom::Next() { return fromDeal_ ? numbers_.NextUnit() : clock_.Next(); }

std::uint32_t DealtRandom::LastSeed() const { return fromDeal_ ? seed_ : clock_.LastSeed(); }

}  // namespace pomavert
