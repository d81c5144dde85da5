// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/storage/SqliteDatabase.h"

#include <sqlite3.h>

#include <mutex>
#include <unordered_map>

namespace pomavert::server {
namespace {

// A trigger adding one to list_changes for every entry that `what` touches;
// `row` names the entry (NEW, or OLD for a deletion).
std::string CountOn(const std::string& what, const std::string& row) {
  // Deleting entry 35 adds one to slot 3 (35 % 16). The trigger runs in the transaction of the
  // statement that fired it, so the count and the change commit or roll back together.
  return "CREATE TRIGGER scores_counted_" + what + " AFTER " + what + " ON scores BEGIN"
         " UPDATE list_changes SET changes = changes + 1 WHERE slot = " + row + ".id % 16; END";
}

// One handle, the statements prepared on it and its hold on the write turn. The handle has no
// mutex of its own, so one thread at a time may use it, and a transaction must end on the thread
// that began it, because a std::mutex is unlocked by its locker. The database object owns the
// mutex and must outlive the connection.
class SqliteConnection : public SqlConnection {
 public:
  SqliteConnection(const std::string& file, std::mutex& writes) : writes_(writes) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A failed open can still leave a handle, and a throwing constructor runs no destructor, so it
    // is closed here once its message is copied.
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw StoreError("cannot open the database file " + file + ": " + why);
    }
    sqlite3_busy_timeout(db_, 5000);
    Run("PRAGMA journal_mode=WAL", {});
    Run("PRAGMA synchronous=NORMAL", {});
  }

  ~SqliteConnection() override {
    // Statements go first, as sqlite3_close refuses a handle that still has some. Closing rolls
    // back an open transaction before transaction_ gives up the turn.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
  }

  std::vector<SqlRow> Run(const std::string& sql, std::span<const SqlValue> parameters) override {
    sqlite3_stmt* statement = Prepared(sql);
    Bind(statement, parameters);
    // A transaction keeps the write turn from its BEGIN to its end: a writer
    // waiting for the turn inside SQLite's busy wait would otherwise hold it
    // while this connection could not finish its transaction.
    const bool begins = sql.starts_with("BEGIN"), ends = sql == "COMMIT" || sql == "ROLLBACK";
    std::unique_lock<std::mutex> turn(writes_, std::defer_lock);
    // Inside a transaction neither branch locks, since the mutex is not recursive and this
    // connection already holds it. A lone write keeps the turn until Run returns or throws; a lone
    // read takes none.
    if (begins && !transaction_)
      transaction_ = std::unique_lock<std::mutex>(writes_);
    else if (!transaction_ && !sqlite3_stmt_readonly(statement))
      turn.lock();
    std::vector<SqlRow> rows;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(Row(statement));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // A COMMIT that fails with its transaction still open keeps the turn. Releasing before the
    // throw below lets a ROLLBACK refused for want of a transaction still give the turn back.
    if (ends && transaction_ && sqlite3_get_autocommit(db_)) transaction_.unlock();
    if (step != SQLITE_DONE) throw StoreError(std::string("the database refused a statement: ") + sqlite3_errmsg(db_));
    return rows;
  }

  bool Broken() const override { return false; }

 private:
  sqlite3_stmt* Prepared(const std::string& sql) {
    // Keyed by the exact text and kept until the connection closes, so values belong in
    // parameters: each new text adds an entry.
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK)
      throw StoreError(std::string("the database refused a statement: ") + sqlite3_errmsg(db_));
    statements_.emplace(sql, statement);
    return statement;
  }

  void Bind(sqlite3_stmt* statement, std::span<const SqlValue> parameters) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      std::string name = "$";
      name += std::to_string(i + 1);
      const int index = sqlite3_bind_parameter_index(statement, name.c_str());
      if (index == 0) throw StoreError("a statement lacks its parameter " + name);
      if (const auto* number = std::get_if<std::int64_t>(&parameters[i]))
        sqlite3_bind_int64(statement, index, *number);
      else {
        const auto& text = std::get<std::string>(parameters[i]);
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
  }

  static SqlRow Row(sqlite3_stmt* statement) {
    SqlRow row(sqlite3_column_count(statement));
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
      // The text is fetched before its length because fetching converts: the integer 42 becomes
      // two bytes of text. A NULL column leaves its cell as constructed.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
      if (text) row[c].assign(text, sqlite3_column_bytes(statement, c));
    }
    return row;
  }

  sqlite3* db_ = nullptr;
  std::mutex& writes_;
  std::unique_lock<std::mutex> transaction_;  // held from BEGIN to COMMIT or ROLLBACK
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

class SqliteDatabase : public SqlDatabase {
 public:
  explicit SqliteDatabase(std::string file) : file_(std::move(file)) {}

  std::unique_ptr<SqlConnection> Connect() override { return std::make_unique<SqliteConnection>(file_, writes_); }
  const SqlDialect& Dialect() const override { return dialect_; }
  std::string Described() const override { return "sqlite:" + file_; }
  bool Shared() const override { return false; }

  // SQLite's online backup: a consistent copy page by page while others write.
  bool Backup(const std::string& file) override {
    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    int result = sqlite3_open_v2(file_.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
    if (result == SQLITE_OK) result = sqlite3_open_v2(file.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK) {
      sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
      if (backup) {
        // SQLITE_OK means pages remain. The pause after every 256 pages lets writers in; a write
        // from another connection makes SQLite start the copy over.
        while ((result = sqlite3_backup_step(backup, 256)) == SQLITE_OK || result == SQLITE_BUSY || result == SQLITE_LOCKED)
          sqlite3_sleep(10);
        sqlite3_backup_finish(backup);
      }
      // Replaces the step's result: a failed init or finish leaves its error on the destination
      // handle, and a complete copy leaves SQLITE_OK.
      result = sqlite3_errcode(copy);
    }
    const std::string failure = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(result);
    sqlite3_close(source);
    sqlite3_close(copy);
    if (result != SQLITE_OK && result != SQLITE_DONE) throw StoreError("the backup failed: " + failure);
    return true;
  }

 private:
  std::string file_;
  std::mutex writes_;
  // BEGIN IMMEDIATE takes the write lock at once, so a transaction that reads first cannot fail
  // later when it turns to writing. Run recognises it by its first word.
  SqlDialect dialect_{"id INTEGER PRIMARY KEY",
                      {"BEGIN IMMEDIATE"},
                      {CountOn("insert", "NEW"), CountOn("update", "NEW"), CountOn("delete", "OLD")},
                      "BEGIN IMMEDIATE",
                      ""};
};

}  // namespace

std::unique_ptr<SqlDatabase> OpenSqliteDatabase(const std::string& file) {
  return std::make_unique<SqliteDatabase>(file);
}

}  // namespace pomavert::server
