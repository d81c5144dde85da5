// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/storage/PostgresDatabase.h"

#include <libpq-fe.h>

#include <unordered_map>

namespace pomavert::server {
namespace {

// Runs the server's SQL on PostgreSQL through libpq. PostgresDatabase keeps the connection string
// and the dialect, and Connect opens a new PostgresConnection each time. A connection prepares
// each SQL text on first use, then executes it by name with its parameters sent as text and copies
// the rows out as strings. Results are freed by their unique_ptr, also when Fail throws a
// StoreError.
struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// Owns one libpq connection and the statements prepared on it. Prepared names belong to the
// session, so the map lives and dies with the connection.
class PostgresConnection : public SqlConnection {
 public:
  explicit PostgresConnection(const std::string& connection) : db_(PQconnectdb(connection.c_str())) {
    if (PQstatus(db_) != CONNECTION_OK) {
      // The message belongs to the connection, so it is copied before PQfinish. The destructor
      // does not run when a constructor throws, which is why the connection is closed here.
      const std::string why = PQerrorMessage(db_);
      PQfinish(db_);
      throw StoreError("cannot connect to PostgreSQL: " + why);
    }
    // Notices (for example "already exists, skipping") are not for the log.
    PQsetNoticeProcessor(db_, [](void*, const char*) {}, nullptr);
  }

  ~PostgresConnection() override { PQfinish(db_); }

  std::vector<SqlRow> Run(const std::string& sql, std::span<const SqlValue> parameters) override {
    const std::string& name = Prepared(sql, parameters.size());
    std::vector<std::string> texts;
    texts.reserve(parameters.size());
    for (const auto& value : parameters)
      texts.push_back(std::holds_alternative<std::int64_t>(value) ? std::to_string(std::get<std::int64_t>(value))
                                                                  : std::get<std::string>(value));
    // Pointers are taken only once texts is complete and no longer moves its strings; texts must
    // outlive the call that reads them.
    std::vector<const char*> values;
    for (const auto& text : texts) values.push_back(text.c_str());
    Result result(PQexecPrepared(db_, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                                 nullptr, 0));
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) Fail(result.get());
    // A statement that returns no rows, such as a plain UPDATE, has zero tuples and gives an empty
    // vector. A NULL column comes back as an empty string.
    std::vector<SqlRow> rows(PQntuples(result.get()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      rows[r].resize(PQnfields(result.get()));
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
        rows[r][c].assign(PQgetvalue(result.get(), r, c), PQgetlength(result.get(), r, c));
    }
    return rows;
  }

  bool Broken() const override { return PQstatus(db_) != CONNECTION_OK; }

 private:
  // Names run s1, s2 and so on. A statement enters the map only after it was prepared, so a failed
  // one is tried again next time. Each different SQL text stays in the map, so values belong in
  // parameters, not in the text.
  const std::string& Prepared(const std::string& sql, std::size_t parameterCount) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
    const std::string name = "s" + std::to_string(statements_.size() + 1);
    Result result(PQprepare(db_, name.c_str(), sql.c_str(), static_cast<int>(parameterCount), nullptr));
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) Fail(result.get());
    return statements_.emplace(sql, name).first->second;
  }

  // libpq may return no result at all, for example when out of memory; the reason is then found on
  // the connection.
  [[noreturn]] void Fail(const PGresult* result) {
    const char* message = result ? PQresultErrorMessage(result) : PQerrorMessage(db_);
    throw StoreError(std::string("PostgreSQL refused a statement: ") + message);
  }

  PGconn* db_;
  std::unordered_map<std::string, std::string> statements_;  // SQL text to prepared name
};

class PostgresDatabase : public SqlDatabase {
 public:
  explicit PostgresDatabase(std::string connection) : connection_(std::move(connection)) {}

  std::unique_ptr<SqlConnection> Connect() override { return std::make_unique<PostgresConnection>(connection_); }
  // The trigger in this dialect adds 1 to one of sixteen counters, picked by the entry's id: id 35
  // counts in slot 3. Writers whose ids fall in different slots do not wait for each other's row.
  // The advisory lock is held until its transaction ends. " FOR UPDATE" starts with a blank
  // because callers append it straight to a SELECT.
  const SqlDialect& Dialect() const override { return dialect_; }
  std::string Described() const override { return "PostgreSQL"; }  // its address may carry a password
  bool Shared() const override { return true; }
  bool Backup(const std::string&) override { return false; }  // pg_dump's work

 private:
  std::string connection_;
  // The lock's number is the server's own; any process migrating takes it.
  SqlDialect dialect_{"id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY",
                      {"BEGIN", "SELECT pg_advisory_xact_lock(7062026)"},
                      {"CREATE FUNCTION count_list_change() RETURNS trigger LANGUAGE plpgsql AS $body$"
                       " BEGIN"
                       " UPDATE list_changes SET changes = changes + 1"
                       " WHERE slot = (CASE WHEN TG_OP = 'DELETE' THEN OLD.id ELSE NEW.id END) % 16;"
                       " RETURN NULL;"
                       " END $body$",
                       "CREATE TRIGGER scores_changed AFTER INSERT OR UPDATE OR DELETE ON scores"
                       " FOR EACH ROW EXECUTE FUNCTION count_list_change()"},
                      "BEGIN",
                      " FOR UPDATE"};
};

}  // namespace

std::unique_ptr<SqlDatabase> OpenPostgresDatabase(const std::string& connection) {
  return std::make_unique<PostgresDatabase>(connection);
}

}  // namespace pomavert::server
