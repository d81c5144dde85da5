// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/storage/ListVersion.h"

namespace pomavert::server {

ListVersion::ListVersion(ScoreStore::Version start, std::time_t now)
    : version_(start), lastWatched_(start.Changes), changed_(now) {}

void ListVersion::Take(ScoreStore::Version version, std::time_t now) {
  version_ = version;
  changed_ = now;
}

void ListVersion::Seen(ScoreStore::Version version, std::time_t now) {
  std::lock_guard<std::mutex> guard(lock_);
  if (version.Changes > version_.Changes) Take(version, now);
}

void ListVersion::Watched(ScoreStore::Version version, std::time_t now) {
  std::lock_guard<std::mutex> guard(lock_);
  if (version.Changes < lastWatched_) {
    ++replaced_;
    Take(version, now);
  } else if (version.Changes > version_.Changes) {
    Take(version, now);
  }
  lastWatched_ = version.Changes;
}

// The count only grows while the database is the same one, so no tag comes
// back and no copy made from older lists can match a newer tag.
std::string ListVersion::ETag(Day day) const {
  std::lock_guard<std::mutex> guard(lock_);
  return "\"" + std::to_string(version_.Changes) + "-" + std::to_string(replaced_) + "-" + FormatIsoDate(day) +
         "\"";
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
            version.Watched(store.CurrentVersion(), std::time(nullptr));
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
