// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

#include "server/storage/Dates.h"
#include "server/storage/ScoreStore.h"

namespace pomavert::server {

// What the lists are made from now, known without asking the database, so
// that a browser or a proxy whose copy of a list is still good gets a 304
// for free. Our own uploads count at once; those through other servers on
// the same database, and removals, when the watcher next looks (once a
// second).
class ListVersion {
 public:
  explicit ListVersion(ScoreStore::Version start, std::time_t now);

  // The database's count, read at any moment: the lists are at least that
  // new. A read that began before another one ended may bring a smaller
  // count, which changes nothing.
  void Seen(ScoreStore::Version version, std::time_t now);
  // The watcher's reads, one after the other: a count below its last one
  // means the database was replaced (a backup restored), and is then the
  // truth.
  void Watched(ScoreStore::Version version, std::time_t now);

  // The entity tag of any list on `day` (the periods move with the date).
  std::string ETag(Day day) const;
  std::time_t LastChanged() const;

 private:
  void Take(ScoreStore::Version version, std::time_t now);  // lock held

  mutable std::mutex lock_;
  ScoreStore::Version version_;
  std::int64_t lastWatched_;
  std::int64_t replaced_ = 0;  // times the count went back; keeps every tag new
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
