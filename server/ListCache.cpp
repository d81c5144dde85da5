// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ListCache.h"

namespace pomavert::server {

ListCache::Key ListCache::KeyOf(const ListQuery& query) {
  return {query.Level, query.Within, query.Page, query.VerifiedOnly};
}

std::shared_ptr<const ScoreList> ListCache::Find(const std::string& version, const ListQuery& query) const {
  std::lock_guard<std::mutex> guard(lock_);
  if (version != version_) return nullptr;
  const auto found = pages_.find(KeyOf(query));
  return found == pages_.end() ? nullptr : found->second;
}

void ListCache::Keep(const std::string& version, const ListQuery& query, std::shared_ptr<const ScoreList> list) {
  std::lock_guard<std::mutex> guard(lock_);
  if (version != version_) {
    // The lists changed (or a slow reader brings a page of older lists,
    // which then only costs the newer pages one more read).
    pages_.clear();
    version_ = version;
  }
  if (pages_.size() < kMaxPages) pages_.emplace(KeyOf(query), std::move(list));
}

}  // namespace pomavert::server
