// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/storage/RankedStore.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "server/storage/Hex.h"

namespace pomavert::server {
namespace {

// Keeps dealt games and the deal secret in the score database, borrowing a connection from the
// ScoreStore for each operation. The constructor settles on one secret for all servers of the
// database. A game is then inserted, altered under a lock through Change, claimed once for its
// upload when over, and deleted after its time. Events are stored as hex, and RowOf reads columns
// by position, so its indexes must follow the order of kColumns.
const std::string kColumns = "game, level, client, started_at, last_active, over, uploaded, events";

RankedGameRow RowOf(const SqlRow& row) {
  RankedGameRow game;
  game.Game = row.at(0);
  game.Level = std::stoi(row.at(1));
  game.Client = row.at(2);
  game.StartedAt = std::stoll(row.at(3));
  game.LastActive = std::stoll(row.at(4));
  game.Over = row.at(5) == "1";
  game.Uploaded = row.at(6) == "1";
  const auto events = FromHex(row.at(7));
  // Text that is not whole lowercase hex stops the read with a StoreError, rather than passing on
  // a game with some events lost.
  if (!events) throw StoreError("a dealt game's events are damaged");
  game.Events = *events;
  return game;
}

DealSecret MakeSecret() {
  DealSecret secret{};
  // RAND_bytes returns 1 only on success; with any other answer the buffer must not serve as a
  // secret.
  if (RAND_bytes(secret.data(), static_cast<int>(secret.size())) != 1)
    throw StoreError("no random bytes for the deal secret");
  return secret;
}

}  // namespace

// Offers a fresh secret, then reads back whichever one the table holds. ON CONFLICT DO NOTHING
// leaves an earlier secret in place, so when two servers start together both end up with the one
// stored first.
RankedStore::RankedStore(ScoreStore& store) : store_(store) {
  DealSecret fresh = MakeSecret();
  std::string hex = Hex(std::string_view(reinterpret_cast<const char*>(fresh.data()), fresh.size()));
  const SqlValue values[] = {hex};
  std::string kept;
  store_.Borrow([&](SqlConnection& connection) {
    connection.Run("INSERT INTO deal_secret (slot, secret) VALUES (1, $1) ON CONFLICT DO NOTHING", values);
    const auto rows = connection.Run("SELECT secret FROM deal_secret WHERE slot = 1");
    if (rows.empty()) throw StoreError("the deal secret could not be kept");
    kept = rows[0][0];
  });
  const auto bytes = FromHex(kept);
  // The length is checked as well as the digits, because the copy below fills secret_ and must
  // neither overrun it nor leave part of it unset.
  if (!bytes || bytes->size() != secret_.size()) throw StoreError("the deal secret in the database is damaged");
  std::copy(bytes->begin(), bytes->end(), secret_.begin());
  OPENSSL_cleanse(fresh.data(), fresh.size());
  OPENSSL_cleanse(hex.data(), hex.size());
  OPENSSL_cleanse(kept.data(), kept.size());
}

// OPENSSL_cleanse is used since a plain fill of memory about to be released may be optimised away.
RankedStore::~RankedStore() { OPENSSL_cleanse(secret_.data(), secret_.size()); }

// The store is given a rate per second: 30 per minute becomes 0.5. Starts are counted under their
// own kind of allowance.
bool RankedStore::TakeStart(const std::string& client, double perMinute, double burst, double now) {
  return store_.TakeAllowance(client, perMinute / 60.0, burst, now, ScoreStore::Allowance::RankedStarts);
}

// Counts the client's games that are not over and were active at idleSince or later. ForgetExpired
// deletes those strictly before it, so with the same cutoff a game is either counted here or due
// to go.
int RankedStore::OpenGames(const std::string& client, std::int64_t idleSince) {
  const SqlValue values[] = {client, idleSince};
  int open = 0;
  store_.Borrow([&](SqlConnection& connection) {
    const auto rows = connection.Run(
        "SELECT COUNT(*) FROM ranked_games WHERE client = $1 AND over = 0 AND last_active >= $2", values);
    open = rows.empty() ? 0 : std::stoi(rows[0][0]);
  });
  return open;
}

// The uploaded column is not named, so it takes its default whatever row.Uploaded says.
void RankedStore::Insert(const RankedGameRow& row) {
  const SqlValue values[] = {row.Game,        std::int64_t{row.Level}, row.Client,
                             row.StartedAt,   row.LastActive,          std::int64_t{row.Over},
                             Hex(row.Events)};
  store_.Borrow([&](SqlConnection& connection) {
    connection.Run("INSERT INTO ranked_games (game, level, client, started_at, last_active, over, events)"
                   " VALUES ($1, $2, $3, $4, $5, $6, $7)",
                   values);
  });
}

// Reads a game, lets the callback alter it and writes it back in one transaction, so that no other
// writer comes between. The result tells whether the game exists, even if the callback returned
// false and nothing was written.
bool RankedStore::Change(const std::string& game, const std::function<bool(RankedGameRow&)>& change) {
  const SqlDialect& dialect = store_.Dialect();
  bool found = false;
  store_.Borrow([&](SqlConnection& connection) {
    connection.Run(dialect.BeginWrite);
    try {
      const SqlValue id[] = {game};
      const auto rows =
          connection.Run("SELECT " + kColumns + " FROM ranked_games WHERE game = $1" + dialect.LockRows, id);
      found = !rows.empty();
      if (found) {
        RankedGameRow row = RowOf(rows[0]);
        if (change(row)) {
          // Only these three columns are written back; changes the callback makes to other members
          // are lost. Game must stay as it was, since it selects the row.
          const SqlValue values[] = {row.Game, row.LastActive, std::int64_t{row.Over}, Hex(row.Events)};
          connection.Run("UPDATE ranked_games SET last_active = $2, over = $3, events = $4 WHERE game = $1", values);
        }
      }
      connection.Run("COMMIT");
    } catch (...) {
      // Also reached when the callback throws. The connection must not be left inside an open
      // transaction, but on a broken one ROLLBACK would only throw a new error over the first.
      if (!connection.Broken()) connection.Run("ROLLBACK");
      throw;
    }
  });
  return found;
}

// A plain read without a lock: the game may change right after, so updates go through Change.
std::optional<RankedGameRow> RankedStore::Find(const std::string& game) {
  const SqlValue id[] = {game};
  std::optional<RankedGameRow> found;
  store_.Borrow([&](SqlConnection& connection) {
    const auto rows = connection.Run("SELECT " + kColumns + " FROM ranked_games WHERE game = $1", id);
    if (!rows.empty()) found = RowOf(rows[0]);
  });
  return found;
}

// Test and mark are one UPDATE, so of two claims at the same moment only one gets the row back.
// False covers a game that is unknown, not over or already claimed.
bool RankedStore::ClaimUpload(const std::string& game) {
  const SqlValue id[] = {game};
  bool claimed = false;
  store_.Borrow([&](SqlConnection& connection) {
    claimed = !connection
                   .Run("UPDATE ranked_games SET uploaded = 1 WHERE game = $1 AND over = 1 AND uploaded = 0"
                        " RETURNING game",
                        id)
                   .empty();
  });
  return claimed;
}

// Unfinished and finished games have cutoffs of their own, both compared with last_active.
// RETURNING gives one row per deleted game, and their number is the result.
int RankedStore::ForgetExpired(std::int64_t idleSince, std::int64_t endedSince) {
  const SqlValue values[] = {idleSince, endedSince};
  int gone = 0;
  store_.Borrow([&](SqlConnection& connection) {
    gone = static_cast<int>(connection
                                .Run("DELETE FROM ranked_games WHERE (over = 0 AND last_active < $1)"
                                     " OR (over = 1 AND last_active < $2) RETURNING game",
                                     values)
                                .size());
  });
  return gone;
}

}  // namespace pomavert::server
