// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

#include "server/Dates.h"
#include "server/ScoreStore.h"

namespace pomavert::server {

// What the lists are made from now, known without asking the database, so
// that a browser or a proxy whose copy of a list is still good gets a 304
// for free. Our own uploads count at once; those through other servers on
// the same database when the watcher next looks (once a second).
class ListVersion {
 public:
  explicit ListVersion(ScoreStore::Version start, std::time_t now);

  void Seen(ScoreStore::Version version, std::time_t now);  // read from the database
  void Added(std::time_t now);                               // stored by this server

  // The entity tag of any list on `day` (the periods move with the date).
  std::string ETag(Day day) const;
  std::time_t LastChanged() const;

 private:
  mutable std::mutex lock_;
  ScoreStore::Version version_;  // as last read from the database
  std::int64_t ownSince_ = 0;     // our uploads since then
  std::time_t changed_;
};

// Reads the store's version into `version` once a second until destroyed:
// one read of sixteen rows, however many entries there are.
class ListVersionWatcher {
 public:
  ListVersionWatcher(ScoreStore& store, ListVersion& version);
  ~ListVersionWatcher();

 private:
  std::mutex lock_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace pomavert::server
