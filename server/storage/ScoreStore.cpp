// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/storage/ScoreStore.h"

#include "server/storage/Hex.h"

#include <openssl/evp.h>

#include <ctime>

namespace pomavert::server {
namespace {

// Stands in a step of the schema for the database's own way of counting
// changes (see SqlDialect).
const std::string kCountChanges = "{count changes}";

// Each step of the schema, in order; a database records how many it has had.
// "{id}" stands for the database's own row number column.
const std::vector<std::vector<std::string>> kSchemaSteps = {
    {
        "CREATE TABLE scores ("
        " {id},"
        " level INTEGER NOT NULL,"
        " player_name TEXT NOT NULL,"
        " score INTEGER NOT NULL,"
        " played_on TEXT NOT NULL,"
        " play_seconds INTEGER NOT NULL,"
        " address TEXT NOT NULL,"
        " uploaded_at TEXT NOT NULL,"
        " UNIQUE (level, player_name, score, played_on, play_seconds, address))",
        "CREATE INDEX scores_ranked ON scores (level, score DESC, play_seconds, id)",
        "CREATE INDEX scores_played_on ON scores (level, played_on)",
    },
    {
        // The game's replay (its bytes in hex, as both databases keep text
        // alike) and whether it was played here; one entry per replay.
        "ALTER TABLE scores ADD COLUMN verified INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE scores ADD COLUMN replay TEXT",
        "ALTER TABLE scores ADD COLUMN replay_sha256 TEXT",
        "CREATE UNIQUE INDEX scores_replay ON scores (replay_sha256)",
        "CREATE INDEX scores_verified_ranked ON scores (level, verified, score DESC, play_seconds, id)",
    },
    {
        // A count of every change to the entries, kept by the database
        // itself so that an upload through any server and a removal by the
        // operator alike move it. Sixteen counters, summed, so that uploads
        // committing at once on PostgreSQL seldom wait for the same row.
        "CREATE TABLE list_changes (slot INTEGER PRIMARY KEY, changes BIGINT NOT NULL)",
        "INSERT INTO list_changes (slot, changes) VALUES (0, 0), (1, 0), (2, 0), (3, 0), (4, 0), (5, 0), (6, 0),"
        " (7, 0), (8, 0), (9, 0), (10, 0), (11, 0), (12, 0), (13, 0), (14, 0), (15, 0)",
        kCountChanges,
        // The verified view of a period takes its days' entries by date.
        "CREATE INDEX scores_verified_played_on ON scores (level, verified, played_on)",
    },
    {
        // Each entry's mark: 0 unverified, 1 its replay checked, 2 ranked (a
        // game whose seeds this server dealt). What was verified before
        // dealt games existed had its replay checked.
        "ALTER TABLE scores ADD COLUMN mark INTEGER NOT NULL DEFAULT 0",
        "UPDATE scores SET mark = 1 WHERE verified = 1",
        "CREATE INDEX scores_mark_ranked ON scores (level, mark, score DESC, play_seconds, id)",
        "CREATE INDEX scores_mark_played_on ON scores (level, mark, played_on)",
        // The key every seed of a dealt game comes from: one row, made once,
        // shared by every server on the database.
        "CREATE TABLE deal_secret (slot INTEGER PRIMARY KEY, secret TEXT NOT NULL)",
        // The dealt games: their events so far as a replay file in hex.
        "CREATE TABLE ranked_games ("
        " game TEXT PRIMARY KEY,"
        " level INTEGER NOT NULL,"
        " client TEXT NOT NULL,"
        " started_at BIGINT NOT NULL,"
        " last_active BIGINT NOT NULL,"
        " over INTEGER NOT NULL DEFAULT 0,"
        " uploaded INTEGER NOT NULL DEFAULT 0,"
        " events TEXT NOT NULL)",
        "CREATE INDEX ranked_games_open ON ranked_games (client, over, last_active)",
        "CREATE INDEX ranked_games_idle ON ranked_games (over, last_active)",
    },
};

// What each client may still upload, shared by every server on the
// database: tokens left, and when (seconds since 1970) they were. Nothing in
// it is worth keeping (an empty table only lets everyone start afresh), so
// it is made when missing rather than being a step of the schema.
const std::string kBansTable =
    "CREATE TABLE IF NOT EXISTS bans (kind TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (kind, value))";

std::string AllowanceTable(const std::string& table) {
  return "CREATE TABLE IF NOT EXISTS " + table +
         " ("
         " client TEXT PRIMARY KEY,"
         " tokens DOUBLE PRECISION NOT NULL,"
         " updated_at DOUBLE PRECISION NOT NULL)";
}

// Uploads, and starts of dealt games.
const char* const kAllowanceTables[] = {"upload_allowance", "ranked_start_allowance"};

// One token bucket step in one statement, so that servers taking from the
// same client at once cannot both spend its last token. $1 client, $2 the
// burst, $3 now, $4 tokens a second. No row comes back when none is left.
std::string TakeAllowanceSql(const std::string& table) {
  const std::string burst = "CAST($2 AS DOUBLE PRECISION)";
  const std::string elapsed = "(CASE WHEN EXCLUDED.updated_at > " + table + ".updated_at"
                              " THEN EXCLUDED.updated_at - " + table + ".updated_at ELSE 0 END)";
  const std::string refilled = table + ".tokens + " + elapsed + " * CAST($4 AS DOUBLE PRECISION)";
  const std::string now = "(CASE WHEN " + refilled + " > " + burst + " THEN " + burst + " ELSE " + refilled + " END)";
  return "INSERT INTO " + table + " (client, tokens, updated_at)"
         " VALUES ($1, " + burst + " - 1, CAST($3 AS DOUBLE PRECISION))"
         " ON CONFLICT (client) DO UPDATE SET tokens = " + now + " - 1, updated_at = EXCLUDED.updated_at"
         " WHERE " + now + " >= 1"
         " RETURNING tokens";
}

const std::string kTakeAllowance[] = {TakeAllowanceSql(kAllowanceTables[0]), TakeAllowanceSql(kAllowanceTables[1])};

// Clients whose allowance is full again need no row.
std::string ForgetFullAllowancesSql(const std::string& table) {
  return "DELETE FROM " + table + " WHERE updated_at < CAST($1 AS DOUBLE PRECISION)";
}
const std::string kForgetFullAllowances[] = {ForgetFullAllowancesSql(kAllowanceTables[0]),
                                             ForgetFullAllowancesSql(kAllowanceTables[1])};

// The same six values, or the same replay, make no second entry.
const std::string kInsert =
    "INSERT INTO scores (level, player_name, score, played_on, play_seconds, address, uploaded_at, verified,"
    " replay, replay_sha256, mark)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, NULLIF($9, ''), NULLIF($10, ''), $11)"
    " ON CONFLICT DO NOTHING"
    " RETURNING id";

// All time walks a ranking index; a period takes the days' entries by date
// and ranks only those. The ranked and verified views name their value
// rather than comparing, so that their own ranking index gives the order.
std::string ListSql(const char* only, bool since) {
  return std::string("SELECT player_name, score, played_on, play_seconds, verified, id, mark FROM scores"
                     " WHERE level = $1") +
         only + (since ? " AND played_on >= $4" : "") + " ORDER BY score DESC, play_seconds, id LIMIT $2 OFFSET $3";
}

// By [all, verified only, ranked only][within a period].
const std::string kList[3][2] = {{ListSql("", false), ListSql("", true)},
                                 {ListSql(" AND verified = 1", false), ListSql(" AND verified = 1", true)},
                                 {ListSql(" AND mark = 2", false), ListSql(" AND mark = 2", true)}};

const std::string kReplayOf =
    "SELECT player_name, score, played_on, play_seconds, verified, id, mark, level, replay FROM scores"
    " WHERE id = $1 AND replay IS NOT NULL";

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr))
    throw StoreError("the replay's digest could not be made");
  return Hex(std::string_view(reinterpret_cast<const char*>(digest), length));
}

std::string WithIdColumn(std::string sql, const std::string& idColumn) {
  if (const auto at = sql.find("{id}"); at != std::string::npos) sql.replace(at, 4, idColumn);
  return sql;
}

std::string UtcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

int WholeNumber(const std::string& text) { return text.empty() ? 0 : std::stoi(text); }

// name, score, date, seconds, verified, id, mark
ListedScore Listed(const SqlRow& row, int rank) {
  return {rank, row[0], WholeNumber(row[1]), row[2], WholeNumber(row[3]), row[4] == "1", std::stoll(row[5]),
          row[6] == "2"};
}

}  // namespace

template <class Work>
auto ScoreStore::WithConnection(Work work) {
  std::unique_ptr<SqlConnection> connection;
  {
    std::lock_guard<std::mutex> lock(idleLock_);
    if (!idle_.empty()) {
      connection = std::move(idle_.back());
      idle_.pop_back();
    }
  }
  if (!connection) connection = database_->Connect();
  auto result = work(*connection);  // a failure drops the connection
  std::lock_guard<std::mutex> lock(idleLock_);
  idle_.push_back(std::move(connection));
  return result;
}

ScoreStore::ScoreStore(std::unique_ptr<SqlDatabase> database) : database_(std::move(database)) {
  WithConnection([this](SqlConnection& connection) {
    Migrate(connection);
    return 0;
  });
}

void ScoreStore::Migrate(SqlConnection& connection) {
  const SqlDialect& dialect = database_->Dialect();
  for (const auto& statement : dialect.BeginMigration) connection.Run(statement);
  try {
    connection.Run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    const auto rows = connection.Run("SELECT MAX(version) FROM schema_version");
    const int version = rows.empty() ? 0 : WholeNumber(rows[0][0]);
    if (version > static_cast<int>(kSchemaSteps.size()))
      throw StoreError("the database has schema version " + std::to_string(version) +
                       ", newer than this server knows; run a newer pomavert-scores");
    for (int step = version; step < static_cast<int>(kSchemaSteps.size()); ++step) {
      for (const auto& statement : kSchemaSteps[step]) {
        if (statement == kCountChanges) {
          for (const auto& own : dialect.CountChanges) connection.Run(own);
        } else {
          connection.Run(WithIdColumn(statement, dialect.IdColumn));
        }
      }
      const SqlValue next[] = {std::int64_t{step + 1}};
      connection.Run("INSERT INTO schema_version (version) VALUES ($1)", next);
    }
    for (const char* table : kAllowanceTables) connection.Run(AllowanceTable(table));
    connection.Run(kBansTable);
    connection.Run("COMMIT");
  } catch (const StoreError&) {
    if (!connection.Broken()) connection.Run("ROLLBACK");
    throw;
  }
}

std::optional<std::int64_t> ScoreStore::Insert(const Upload& upload) {
  const bool hasReplay = !upload.Replay.empty();
  const SqlValue values[] = {std::int64_t{upload.Level},
                             upload.PlayerName,
                             std::int64_t{upload.Score},
                             upload.Date,
                             std::int64_t{upload.PlaySeconds},
                             upload.Address,
                             UtcTimestamp(),
                             std::int64_t{upload.Verified},
                             hasReplay ? Hex(upload.Replay) : std::string(),
                             hasReplay ? Sha256Hex(upload.Replay) : std::string(),
                             std::int64_t{upload.Ranked ? 2 : upload.Verified ? 1 : 0}};
  const auto rows = WithConnection([&](SqlConnection& connection) { return connection.Run(kInsert, values); });
  if (rows.empty()) return std::nullopt;
  return std::stoll(rows[0][0]);
}

ScoreStore::Version ScoreStore::CurrentVersion() {
  const auto rows = WithConnection([](SqlConnection& connection) {
    return connection.Run("SELECT COALESCE(SUM(changes), 0) FROM list_changes");
  });
  return {std::stoll(rows.at(0).at(0))};
}

ScoreList ScoreStore::List(const ListQuery& query, Day today) {
  const SqlValue values[] = {std::int64_t{query.Level}, std::int64_t{kScoresPerPage + 1},
                             std::int64_t{std::int64_t{query.Page - 1} * kScoresPerPage},
                             FirstDayOf(query.Within, today)};
  const bool since = query.Within != Period::All;
  const auto rows = WithConnection([&](SqlConnection& connection) {
    const int only = query.RankedOnly ? 2 : query.VerifiedOnly ? 1 : 0;
    return connection.Run(kList[only][since], std::span(values, since ? 4 : 3));
  });
  ScoreList list;
  list.HasNextPage = rows.size() > kScoresPerPage;
  const int firstRank = (query.Page - 1) * kScoresPerPage + 1;
  for (std::size_t i = 0; i < rows.size() && i < kScoresPerPage; ++i)
    list.Rows.push_back(Listed(rows[i], firstRank + static_cast<int>(i)));
  return list;
}

std::optional<StoredReplay> ScoreStore::ReplayOf(std::int64_t id) {
  const SqlValue values[] = {id};
  const auto rows = WithConnection([&](SqlConnection& connection) { return connection.Run(kReplayOf, values); });
  if (rows.empty()) return std::nullopt;
  return StoredReplay{Listed(rows[0], 0), WholeNumber(rows[0][7]), FromHex(rows[0][8]).value_or(std::string())};
}

bool ScoreStore::TakeAllowance(const std::string& client, double perSecond, double burst, double now,
                               Allowance which) {
  const auto table = static_cast<std::size_t>(which);
  const SqlValue values[] = {client, std::to_string(burst), std::to_string(now), std::to_string(perSecond)};
  const bool allowed = WithConnection(
      [&](SqlConnection& connection) { return !connection.Run(kTakeAllowance[table], values).empty(); });
  if (++allowanceCalls_ % 1000 == 0) {
    const SqlValue fullSince[] = {std::to_string(now - burst / perSecond)};
    WithConnection(
        [&](SqlConnection& connection) { return connection.Run(kForgetFullAllowances[table], fullSince); });
  }
  return allowed;
}

void ScoreStore::Borrow(const std::function<void(SqlConnection&)>& work) {
  WithConnection([&](SqlConnection& connection) {
    work(connection);
    return 0;
  });
}

const SqlDialect& ScoreStore::Dialect() const { return database_->Dialect(); }

bool ScoreStore::Banned(const std::string& name, const std::string& address) {
  const SqlValue values[] = {name, address};
  return WithConnection([&](SqlConnection& connection) {
    return !connection
                .Run("SELECT 1 FROM bans WHERE (kind = 'name' AND value = $1) OR (kind = 'address' AND value = $2)",
                     values)
                .empty();
  });
}

void ScoreStore::Ban(BanKind kind, const std::string& value) {
  const SqlValue values[] = {std::string(kind == BanKind::Name ? "name" : "address"), value};
  WithConnection([&](SqlConnection& connection) {
    return connection.Run("INSERT INTO bans (kind, value) VALUES ($1, $2) ON CONFLICT DO NOTHING", values);
  });
}

std::vector<StoredEntry> ScoreStore::Recent(BanKind of, const std::string& value, int count) {
  const SqlValue values[] = {value, std::int64_t{count}};
  const std::string column = of == BanKind::Name ? "player_name" : "address";
  const auto rows = WithConnection([&](SqlConnection& connection) {
    return connection.Run("SELECT id, level, player_name, score, played_on, play_seconds, uploaded_at FROM scores"
                          " WHERE " + column + " = $1 ORDER BY id DESC LIMIT $2",
                          values);
  });
  std::vector<StoredEntry> entries;
  for (const auto& row : rows)
    entries.push_back({std::stoll(row[0]), WholeNumber(row[1]), row[2], WholeNumber(row[3]), row[4],
                       WholeNumber(row[5]), row[6]});
  return entries;
}

bool ScoreStore::Remove(std::int64_t id) {
  const SqlValue values[] = {id};
  return WithConnection([&](SqlConnection& connection) {
    return !connection.Run("DELETE FROM scores WHERE id = $1 RETURNING id", values).empty();
  });
}

bool ScoreStore::Answers() {
  try {
    return WithConnection([](SqlConnection& connection) { return connection.Run("SELECT 1").size() == 1; });
  } catch (const StoreError&) {
    return false;
  }
}

int ScoreStore::SchemaVersion() {
  return WithConnection([](SqlConnection& connection) {
    const auto rows = connection.Run("SELECT MAX(version) FROM schema_version");
    return rows.empty() ? 0 : WholeNumber(rows[0][0]);
  });
}

}  // namespace pomavert::server
