// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "server/storage/Sql.h"

namespace pomavert::server {

// One database file in write-ahead-log mode, created when missing. Writes
// from this process's connections take turns, so none waits on the file lock.
// Committed uploads survive the server being killed at any moment (the log is
// handed to the system at every commit); a crash of the whole machine may
// lose the last moments before it, never the file's consistency.
std::unique_ptr<SqlDatabase> OpenSqliteDatabase(const std::string& file);

}  // namespace pomavert::server
