// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "server/storage/ScoreStore.h"

namespace pomavert::server {

// The key every seed of a dealt game is made from: 32 random bytes, made
// once per database and kept there. It is never served and never logged.
using DealSecret = std::array<std::uint8_t, 32>;

// A dealt game as the database keeps it.
struct RankedGameRow {
  std::string Game;       // the game's id, 32 lowercase hex digits
  int Level = 1;
  std::string Client;     // the address that started it
  std::int64_t StartedAt = 0;   // seconds since 1970
  std::int64_t LastActive = 0;  // seconds since 1970: its last start, move or resume
  bool Over = false;
  bool Uploaded = false;  // its upload was listed ranked
  std::string Events;     // the game so far as a replay file (raw bytes)
};

// The dealt games, in the tables of the score store's database, so that
// every server on one PostgreSQL deals the same games with the same secret.
// Throws StoreError when the database fails.
class RankedStore {
 public:
  // Reads the deal secret, making it first when the database has none; two
  // servers making one at once agree on the one stored first.
  explicit RankedStore(ScoreStore& store);
  ~RankedStore();
  RankedStore(const RankedStore&) = delete;
  RankedStore& operator=(const RankedStore&) = delete;

  const DealSecret& Secret() const { return secret_; }

  // Takes one start from the client's allowance (kept in the database).
  bool TakeStart(const std::string& client, double perMinute, double burst, double now);
  // The client's games neither over nor idle since `idleSince`.
  int OpenGames(const std::string& client, std::int64_t idleSince);

  void Insert(const RankedGameRow& row);

  // Reads the game and hands it to `change` with the row kept from every
  // other writer until the commit; what `change` leaves in the row is
  // written back when it returns true. False when there is no such game.
  bool Change(const std::string& game, const std::function<bool(RankedGameRow&)>& change);

  std::optional<RankedGameRow> Find(const std::string& game);

  // Marks an ended game's upload as listed; false when it already was (or
  // the game is not there or not over), so that one game is ranked once.
  bool ClaimUpload(const std::string& game);

  // Removes the open games idle since `idleSince` and the ended ones last
  // active before `endedSince`. Returns how many went.
  int ForgetExpired(std::int64_t idleSince, std::int64_t endedSince);

 private:
  ScoreStore& store_;
  DealSecret secret_{};
};

}  // namespace pomavert::server
