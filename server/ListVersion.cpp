// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ListVersion.h"

#include <algorithm>

namespace pomavert::server {

ListVersion::ListVersion(ScoreStore::Version start, std::time_t now) : version_(start), changed_(now) {}

void ListVersion::Seen(ScoreStore::Version version, std::time_t now) {
  std::lock_guard<std::mutex> guard(lock_);
  if (version == version_) return;
  version_ = version;
  changed_ = now;
}

void ListVersion::Added(std::int64_t id, std::time_t now) {
  std::lock_guard<std::mutex> guard(lock_);
  version_.LatestId = std::max(version_.LatestId, id);
  ++version_.Entries;
  changed_ = now;
}

std::string ListVersion::ETag(Day day) const {
  std::lock_guard<std::mutex> guard(lock_);
  return "\"" + std::to_string(version_.LatestId) + "-" + std::to_string(version_.Entries) + "-" +
         FormatIsoDate(day) + "\"";
}

std::time_t ListVersion::LastChanged() const {
  std::lock_guard<std::mutex> guard(lock_);
  return changed_;
}

ListVersionWatcher::ListVersionWatcher(ScoreStore& store, ListVersion& version)
    : thread_([this, &store, &version] {
        std::unique_lock<std::mutex> guard(lock_);
        while (!wake_.wait_for(guard, std::chrono::seconds(1), [this] { return stopping_; })) {
          guard.unlock();
          try {
            version.Seen(store.CurrentVersion(), std::time(nullptr));
          } catch (const StoreError&) {
            // the lists answer 503 meanwhile; the next look may succeed
          }
          guard.lock();
        }
      }) {}

ListVersionWatcher::~ListVersionWatcher() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

}  // namespace pomavert::server
