// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ListVersion.h"

namespace pomavert::server {

ListVersion::ListVersion(ScoreStore::Version start, std::time_t now) : version_(start), changed_(now) {}

// The tag is the count read and our uploads since: a look that began before
// our latest upload committed and ended after it still changes the tag, and
// none ever comes back (the count only grows), so no copy made from older
// lists can match a newer tag.
void ListVersion::Seen(ScoreStore::Version version, std::time_t now) {
  std::lock_guard<std::mutex> guard(lock_);
  if (version == version_) return;
  version_ = version;
  ownSince_ = 0;
  changed_ = now;
}

void ListVersion::Added(std::time_t now) {
  std::lock_guard<std::mutex> guard(lock_);
  ++ownSince_;
  changed_ = now;
}

std::string ListVersion::ETag(Day day) const {
  std::lock_guard<std::mutex> guard(lock_);
  return "\"" + std::to_string(version_.Changes) + "-" + std::to_string(ownSince_) + "-" + FormatIsoDate(day) +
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
