// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace pomavert::server {

// A store that cannot be reached or refuses a statement.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using SqlValue = std::variant<std::int64_t, std::string>;
using SqlRow = std::vector<std::string>;  // every column as text

// One connection to the database. Statements use $1, $2, ... for their
// parameters, which both databases understand, and are prepared once per
// connection.
class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  // Runs one statement and returns its rows. Throws StoreError.
  virtual std::vector<SqlRow> Run(const std::string& sql, std::span<const SqlValue> parameters = {}) = 0;
  // True after a failure that leaves the connection unusable.
  virtual bool Broken() const = 0;
};

// Where the differences between the two databases stay.
struct SqlDialect {
  std::string IdColumn;       // an ever-growing row number, the primary key
  // Begin a transaction that only one process at a time may run.
  std::vector<std::string> BeginMigration;
  // Triggers that add one to list_changes (the row `id % 16`) for every
  // entry inserted, updated or deleted.
  std::vector<std::string> CountChanges;
  // Begin a transaction that writes, and what a SELECT ends with to keep
  // its rows from other writers until the commit.
  std::string BeginWrite;
  std::string LockRows;
};

class SqlDatabase {
 public:
  virtual ~SqlDatabase() = default;
  virtual std::unique_ptr<SqlConnection> Connect() = 0;
  virtual const SqlDialect& Dialect() const = 0;
  // Where it is, for the log: never a password.
  virtual std::string Described() const = 0;
  // True when several servers may share it, and so share what they keep in it.
  virtual bool Shared() const = 0;
  // A consistent copy in `file`, taken while others write; false when this
  // kind of database is copied with its own tools. Throws StoreError.
  virtual bool Backup(const std::string& file) = 0;
};

// "sqlite:FILE" or "postgresql://..." (also "postgres://..."): the one
// place a database's address is read. Throws StoreError for anything else.
std::unique_ptr<SqlDatabase> OpenDatabase(const std::string& location);

// Where the server and its admin look when told nothing.
inline constexpr const char* kDefaultDatabase = "sqlite:pomavert-scores.sqlite";

}  // namespace pomavert::server
