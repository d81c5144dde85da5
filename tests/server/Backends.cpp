// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Backends.h"

#include "PostgresServer.h"

namespace pomavert::test {

// Makes the databases, test name endings and sample uploads that the server's test suites share.
std::string FreshDatabase(Backend backend, const TempFolder& folder) {
  if (backend == Backend::PostgreSQL) return PostgresServer::Shared().NewDatabase();
  // The name is fixed, so a second call with the same folder gives the same file; a test that
  // needs two SQLite databases needs two folders or a name of its own.
  return "sqlite:" + (folder / "scores.sqlite").string();
}

std::string BackendName(const testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

server::Upload SampleUpload(std::string name, int score, int seconds, int level, std::string date) {
  server::Upload upload;
  upload.Level = level;
  upload.PlayerName = std::move(name);
  upload.Score = score;
  upload.Date = std::move(date);
  upload.PlaySeconds = seconds;
  upload.Address = "player@example.org";
  return upload;
}

}  // namespace pomavert::test
