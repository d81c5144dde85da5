// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>

#include "server/storage/ScoreStore.h"

namespace pomavert::server {

// The lists read from the database since the lists last changed, and the
// answers drawn from them: a page asked for again costs no database work
// until the next upload or removal, and no drawing in a form (a language of
// the page, or the JSON) it was drawn in before. Everything is kept under
// the list version (the ETag) taken before the list was read, so nothing
// kept is older than its version says.
class ListCache {
 public:
  // Enough for every level, period and view a few pages deep; pages past
  // that are read each time rather than pushing the first pages out.
  static constexpr std::size_t kMaxPages = 512;
  // Drawn answers of about 10 KB each: at most some 10 MB of them.
  static constexpr std::size_t kMaxBodies = 1024;

  // What is kept of one list: nothing, the list alone, or the list and its
  // answer drawn in `form`.
  struct Kept {
    std::shared_ptr<const ScoreList> List;
    std::shared_ptr<const std::string> Body;
  };
  Kept Find(const std::string& version, const ListQuery& query, std::string_view form) const;
  void KeepList(const std::string& version, const ListQuery& query, std::shared_ptr<const ScoreList> list);
  // Kept only beside its list, and only while the version is the same.
  void KeepBody(const std::string& version, const ListQuery& query, std::string_view form,
                std::shared_ptr<const std::string> body);

 private:
  using Key = std::tuple<int, Period, int, bool, bool>;
  static Key KeyOf(const ListQuery& query);
  struct Page {
    std::shared_ptr<const ScoreList> List;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> Bodies;
  };

  mutable std::mutex lock_;
  std::string version_;
  std::map<Key, Page> pages_;
  std::size_t bodies_ = 0;
};

}  // namespace pomavert::server
