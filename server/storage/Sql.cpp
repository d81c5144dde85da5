// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/storage/Sql.h"

#include "server/storage/PostgresDatabase.h"
#include "server/storage/SqliteDatabase.h"

namespace pomavert::server {

// Chooses the database backend from the prefix of the location, matched case-sensitively; SQLite
// is handed only what follows the prefix, PostgreSQL the whole string.
std::unique_ptr<SqlDatabase> OpenDatabase(const std::string& location) {
  const std::string sqlite = "sqlite:";
  // A bare "sqlite:" names no file, so the size check lets it fall through to the throw.
  if (location.starts_with(sqlite) && location.size() > sqlite.size())
    return OpenSqliteDatabase(location.substr(sqlite.size()));
  if (location.starts_with("postgresql://") || location.starts_with("postgres://"))
    return OpenPostgresDatabase(location);
  throw StoreError("the database must be sqlite:FILE or postgresql://...");
}

}  // namespace pomavert::server
