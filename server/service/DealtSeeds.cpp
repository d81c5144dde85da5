// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/service/DealtSeeds.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace pomavert::server {

// Derives seeds by keyed hash and feeds them to a random source. DealtSeed depends on nothing but
// its arguments, and each Reseed calls it with a counter that then rises by one, so equal starts
// give equal sequences.
std::uint32_t DealtSeed(const DealSecret& secret, const RankedGameId& game, std::uint32_t k) {
  std::array<std::uint8_t, 20> message{};
  std::copy(game.begin(), game.end(), message.begin());
  for (int i = 0; i < 4; ++i) message[16 + i] = static_cast<std::uint8_t>(k >> (24 - 8 * i));
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), message.data(), message.size(), digest,
            &length) ||
      length < 4)
    throw std::runtime_error("HMAC-SHA-256 failed");
  // Widened before the shift, since a byte of 0x80 or more would overflow a signed int.
  return std::uint32_t{digest[0]} << 24 | std::uint32_t{digest[1]} << 16 | std::uint32_t{digest[2]} << 8 | digest[3];
}

void DealtSeeds::Reseed() {
  seed_ = DealtSeed(secret_, game_, next_++);
  SeedNumbers(numbers_, seed_);
}

}  // namespace pomavert::server
