// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz/FuzzFolder.h"
#include "server/service/Service.h"
#include "server/storage/ListVersion.h"
#include "server/storage/UploadAllowance.h"

namespace pomavert::fuzzing {

// The score service as the server runs it, on a SQLite file of the fuzz
// folder, with no upload limit (every input reaches the checks), and a
// connection of its own to read what the service stored.
struct FuzzedService {
  explicit FuzzedService(const std::string& location)
      : store(server::OpenDatabase(location)),
        allowance(0, 1),
        lists(store.CurrentVersion(), 0),
        service(store, allowance, metrics, lists, {}),
        reader(server::OpenDatabase(location)->Connect()) {}

  server::ScoreStore store;
  server::MemoryAllowance allowance;
  server::Metrics metrics;
  server::ListVersion lists;
  server::ScoreService service;
  std::unique_ptr<server::SqlConnection> reader;
};

// One service for the whole run, on `file` made afresh when the run starts.
// The access log (a line a request) goes nowhere: it is not what is tried.
inline FuzzedService& TheFuzzedService(const char* file) {
  static FuzzedService* service = [file] {
    std::filesystem::remove(FuzzFolder() / file);
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    return new FuzzedService("sqlite:" + (FuzzFolder() / file).string());
  }();
  return *service;
}

}  // namespace pomavert::fuzzing
