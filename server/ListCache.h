// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "server/ScoreStore.h"

namespace pomavert::server {

// The list pages read from the database since the lists last changed: a
// page asked for again costs no database work until the next upload or
// removal. Each page is kept under the list version (the ETag) taken before
// it was read, so a page kept is never older than its version says.
class ListCache {
 public:
  // Enough for every level, period and view a few pages deep; pages past
  // that are read each time rather than pushing the first pages out.
  static constexpr std::size_t kMaxPages = 512;

  std::shared_ptr<const ScoreList> Find(const std::string& version, const ListQuery& query) const;
  void Keep(const std::string& version, const ListQuery& query, std::shared_ptr<const ScoreList> list);

 private:
  using Key = std::tuple<int, Period, int, bool>;
  static Key KeyOf(const ListQuery& query);

  mutable std::mutex lock_;
  std::string version_;
  std::map<Key, std::shared_ptr<const ScoreList>> pages_;
};

}  // namespace pomavert::server
