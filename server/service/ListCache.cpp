// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/service/ListCache.h"

namespace pomavert::server {

ListCache::Key ListCache::KeyOf(const ListQuery& query) {
  return {query.Level, query.Within, query.Page, query.VerifiedOnly, query.RankedOnly};
}

ListCache::Kept ListCache::Find(const std::string& version, const ListQuery& query, std::string_view form) const {
  std::lock_guard<std::mutex> guard(lock_);
  if (version != version_) return {};
  const auto page = pages_.find(KeyOf(query));
  if (page == pages_.end()) return {};
  const auto body = page->second.Bodies.find(form);
  return {page->second.List, body == page->second.Bodies.end() ? nullptr : body->second};
}

void ListCache::KeepList(const std::string& version, const ListQuery& query, std::shared_ptr<const ScoreList> list) {
  std::lock_guard<std::mutex> guard(lock_);
  if (version != version_) {
    // The lists changed (or a slow reader brings a page of older lists,
    // which then only costs the newer pages one more read).
    pages_.clear();
    bodies_ = 0;
    version_ = version;
  }
  if (pages_.size() < kMaxPages) pages_.emplace(KeyOf(query), Page{std::move(list), {}});
}

void ListCache::KeepBody(const std::string& version, const ListQuery& query, std::string_view form,
                         std::shared_ptr<const std::string> body) {
  std::lock_guard<std::mutex> guard(lock_);
  if (version != version_ || bodies_ >= kMaxBodies) return;
  const auto page = pages_.find(KeyOf(query));
  if (page == pages_.end()) return;
  if (page->second.Bodies.emplace(std::string(form), std::move(body)).second) ++bodies_;
}

}  // namespace pomavert::server
