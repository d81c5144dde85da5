// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "server/storage/Sql.h"

namespace pomavert::server {

// A PostgreSQL database named by a libpq connection string or URI. Several
// server processes, on several hosts, may share it.
std::unique_ptr<SqlDatabase> OpenPostgresDatabase(const std::string& connection);

}  // namespace pomavert::server
