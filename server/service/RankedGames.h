// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/Replay.h"
#include "server/service/DealtSeeds.h"
#include "server/storage/RankedStore.h"

namespace pomavert::server {

// An answer to a ranked play request: a status and its JSON, in English
// for the programs that read it (docs/ranked-play.md).
struct RankedAnswer {
  int Status = 200;
  std::string Body;
  std::string RetryAfter;  // seconds, for a 429
};

// How many games a client may have and start, and how long games are kept.
struct RankedLimits {
  int StartsPerMinute = 20;
  int OpenGames = 8;
  std::int64_t IdleSeconds = 24 * 3600;       // an open game untouched this long is gone
  std::int64_t KeptSeconds = 30 * 24 * 3600;  // an ended game waits this long for its upload
};

// The dealt games: started, played and resumed one request at a time, each
// step played by the game's own turn functions on the game as the database
// keeps it, written before the answer. A seed is served only once the move
// that draws it is made. Retrying a request answers it again, byte for byte.
// Throws StoreError when the database fails.
class RankedGames {
 public:
  explicit RankedGames(RankedStore& store, RankedLimits limits = {}) : store_(store), limits_(limits) {}

  // `client` is the address the request came from; `now` seconds since 1970.
  RankedAnswer Start(std::string_view body, const std::string& client, std::int64_t now);
  RankedAnswer Move(std::string_view body, const std::string& client, std::int64_t now);
  RankedAnswer Resume(std::string_view body, const std::string& client, std::int64_t now);

  // Whether `uploaded`, the replay of the dealt game `game`, is that game
  // as dealt here, event for event and played to its end (its end mark may
  // be later than the server's), not listed ranked before. True claims it:
  // a game is ranked once.
  bool ClaimRankedUpload(const RankedGameId& game, const Replay& uploaded, std::int64_t now);

 private:
  // A move or a resume as its request numbers it.
  struct NumberedStep {
    ReplayEvent Event;         // what the step adds to the game's events
    std::uint32_t Number = 0;  // counted from 1 among the game's steps of its kind
    const char* Name;          // "move" or "resume", as its error codes begin
    const char* Conflict;      // the sentence of a conflict
    const char* NextField;     // the field that names the step the game waits for
  };
  std::optional<RankedAnswer> RefuseOrRepeat(const RankedGameRow& row, const std::string& client, std::int64_t now,
                                             Replay& replay, const NumberedStep& step, const std::string& game,
                                             const std::string& head) const;

  RankedStore& store_;
  RankedLimits limits_;
  std::atomic<std::uint32_t> starts_{0};
};

}  // namespace pomavert::server
