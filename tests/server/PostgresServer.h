// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "TempFolder.h"

namespace pomavert::test {

// A PostgreSQL server of the tests' own: a new cluster in a temporary folder,
// reached through a unix socket there, run as the postgres user (it refuses
// to run as root). Started on first use, stopped when the tests end.
class PostgresServer {
 public:
  static PostgresServer& Shared();
  ~PostgresServer();

  // A connection string for a new, empty database.
  std::string NewDatabase();

 private:
  PostgresServer();
  std::string Location(const std::string& database) const;

  TempFolder folder_;
  int port_ = 0;
  int databases_ = 0;
};

}  // namespace pomavert::test
