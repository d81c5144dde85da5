// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "server/ListCache.h"
#include "server/ListVersion.h"

namespace pomavert::test {
namespace {

using namespace server;

const Day kToday = Day(std::chrono::year(2026) / 6 / 30);

TEST(ListVersion, TheTagChangesWithEveryChangeAndNeverComesBack) {
  ListVersion version({10}, 1000);
  std::vector<std::string> tags = {version.ETag(kToday)};
  const auto changed = [&](const char* what) {
    const std::string tag = version.ETag(kToday);
    EXPECT_EQ(std::find(tags.begin(), tags.end(), tag), tags.end()) << what << ": " << tag;
    tags.push_back(tag);
  };
  version.Seen({10}, 1001);
  EXPECT_EQ(version.ETag(kToday), tags.back()) << "nothing changed";
  EXPECT_EQ(version.LastChanged(), 1000);

  version.Added(1002);
  changed("our upload");
  EXPECT_EQ(version.LastChanged(), 1002);
  // The watcher's look began before that upload committed.
  version.Seen({10}, 1003);
  EXPECT_EQ(version.ETag(kToday), tags.back()) << "our upload seemed undone";
  // It is counted in the database now, and another server's beside it.
  version.Seen({12}, 1004);
  changed("another server's upload");
  version.Added(1005);
  changed("our next upload");
  version.Seen({13}, 1006);
  changed("the database caught up");
  EXPECT_NE(version.ETag(kToday + std::chrono::days(1)), version.ETag(kToday)) << "the periods moved";
}

TEST(ListCache, GivesAPageBackOnlyUnderTheVersionItWasReadAt) {
  ListCache cache;
  const ListQuery week{1, Period::Week, 1, true};
  auto list = std::make_shared<ScoreList>();
  list->Rows.push_back({1, "Ann", 100, "2026-06-30", 60, true, 7});
  cache.Keep("\"1-0-2026-06-30\"", week, list);
  ASSERT_EQ(cache.Find("\"1-0-2026-06-30\"", week), list);
  for (const ListQuery& other : {ListQuery{2, Period::Week, 1, true}, ListQuery{1, Period::Month, 1, true},
                                 ListQuery{1, Period::Week, 2, true}, ListQuery{1, Period::Week, 1, false}})
    EXPECT_EQ(cache.Find("\"1-0-2026-06-30\"", other), nullptr) << other.Level << " " << other.Page;
  EXPECT_EQ(cache.Find("\"1-1-2026-06-30\"", week), nullptr);

  // A new version forgets the old pages; past so many pages, no more are kept.
  cache.Keep("\"1-1-2026-06-30\"", {1, Period::All, 1, true}, std::make_shared<ScoreList>());
  EXPECT_EQ(cache.Find("\"1-0-2026-06-30\"", week), nullptr);
  for (int page = 1; page <= static_cast<int>(ListCache::kMaxPages) + 10; ++page)
    cache.Keep("\"2-0-2026-06-30\"", {1, Period::All, page, false}, list);
  EXPECT_EQ(cache.Find("\"2-0-2026-06-30\"", {1, Period::All, 1, false}), list);
  EXPECT_EQ(cache.Find("\"2-0-2026-06-30\"", {1, Period::All, static_cast<int>(ListCache::kMaxPages) + 5, false}),
            nullptr);
}

}  // namespace
}  // namespace pomavert::test
