// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "server/storage/Dates.h"
#include "server/storage/Scores.h"
#include "server/storage/Sql.h"

namespace pomavert::server {

// An entry as the operator sees it (still without the player's address).
struct StoredEntry {
  std::int64_t Id = 0;
  int Level = 0;
  std::string PlayerName;
  int Score = 0;
  std::string Date;
  std::int32_t PlaySeconds = 0;
  std::string UploadedAt;
};

enum class BanKind { Name, Address };  // the player's name or address as uploaded

// One page of an online list.
struct ScoreList {
  std::vector<ListedScore> Rows;  // at most kScoresPerPage, best first
  bool HasNextPage = false;
};

// An entry with the replay it came with, exactly as it came.
struct StoredReplay {
  ListedScore Entry;  // its rank is not known here: 0
  int Level = 1;
  std::string Bytes;
};

// The uploaded high scores, in SQLite or PostgreSQL through the same
// statements. Opening it creates or migrates the schema. Safe to use from
// many threads: each call borrows a connection of its own.
class ScoreStore {
 public:
  // Throws StoreError when the database cannot be reached or was made by a
  // newer server.
  explicit ScoreStore(std::unique_ptr<SqlDatabase> database);

  // Stores an upload once: the new entry's row number, or nothing when the
  // same six values, or the same replay, are stored already.
  std::optional<std::int64_t> Insert(const Upload& upload);

  // Grows by one with every entry added, removed or changed, by any server
  // or by hand; read from a table of sixteen rows, never by counting the
  // entries.
  struct Version {
    std::int64_t Changes = 0;
    bool operator==(const Version&) const = default;
  };
  Version CurrentVersion();

  // The page of a list: ranked by score, then the shorter playing time, then
  // the earlier upload.
  ScoreList List(const ListQuery& query, Day today);

  // The entry numbered `id` with its replay; nothing when there is no such
  // entry or it came without one.
  std::optional<StoredReplay> ReplayOf(std::int64_t id);

  // Takes one upload from the client's allowance kept in the database (a
  // burst of `burst`, refilled at `perSecond`), so that every server on it
  // shares one. `now` is in seconds since 1970. False when none is left.
  // Starts of dealt games have an allowance of their own, kept alike.
  enum class Allowance { Uploads, RankedStarts };
  bool TakeAllowance(const std::string& client, double perSecond, double burst, double now,
                     Allowance which = Allowance::Uploads);

  // Lends one of its connections to `work`, for the stores whose tables
  // live in the same database (the dealt games). A StoreError that `work`
  // lets out drops the connection.
  void Borrow(const std::function<void(SqlConnection&)>& work);
  const SqlDialect& Dialect() const;

  // The operator's tools: bans checked on every upload, the latest entries
  // of a name or an address, and removing one entry.
  bool Banned(const std::string& name, const std::string& address);
  void Ban(BanKind kind, const std::string& value);
  std::vector<StoredEntry> Recent(BanKind of, const std::string& value, int count);
  bool Remove(std::int64_t id);  // false when there was no such entry

  // True when the database answers a query.
  bool Answers();

  int SchemaVersion();

 private:
  template <class Work>
  auto WithConnection(Work work);
  void Migrate(SqlConnection& connection);

  std::unique_ptr<SqlDatabase> database_;
  std::mutex idleLock_;
  std::vector<std::unique_ptr<SqlConnection>> idle_;
  std::atomic<std::uint64_t> allowanceCalls_{0};
};

}  // namespace pomavert::server
