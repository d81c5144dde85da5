// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "server/service/ListCache.h"
#include "server/storage/ListVersion.h"

namespace pomavert::test {
namespace {

using namespace server;

// Checks the two parts that let a score list be reused until it changes: a version that turns
// counts of uploads into a tag, and a cache that keeps lists and drawn answers under such a tag.
// Counts reach the version both from the server's own reads and from a watcher, possibly late, and
// the tag may change only for real news. The cache holds one version at a time, so keeping a list
// under a new tag drops what was kept under the old one. The fixed day keeps the tags independent
// of when the test runs.
const Day kToday = Day(std::chrono::year(2026) / 6 / 30);

TEST(ListVersion, TheTagChangesWithEveryChangeOnceAndNeverComesBack) {
  ListVersion version({10}, 1000);
  std::vector<std::string> tags = {version.ETag(kToday)};
  // Compares with every earlier tag, not just the last, so a tag that returns after a restore is
  // caught too.
  const auto changed = [&](const char* what) {
    const std::string tag = version.ETag(kToday);
    EXPECT_EQ(std::find(tags.begin(), tags.end(), tag), tags.end()) << what << ": " << tag;
    tags.push_back(tag);
  };
  const auto same = [&](const char* what) { EXPECT_EQ(version.ETag(kToday), tags.back()) << what; };

  version.Watched({10}, 1001);
  same("nothing changed");
  // The look at 1001 found nothing new, so the time stays at 1000.
  EXPECT_EQ(version.LastChanged(), 1000);
  version.Seen({11}, 1002);
  changed("our upload, read right after it");
  EXPECT_EQ(version.LastChanged(), 1002);
  version.Watched({10}, 1003);
  same("a look that began before our upload");
  version.Watched({11}, 1004);
  same("the watcher finding our own upload");
  version.Seen({11}, 1005);
  version.Watched({13}, 1006);
  changed("another server's uploads");
  version.Seen({12}, 1007);
  same("a read that began before the watcher's");
  // A backup restored under the running server: its count is lower, and
  // may even equal one seen before.
  version.Watched({10}, 1008);
  // This 10 is below the watcher's own previous look, 13, and so counts as a change. The 10 at
  // 1003 only repeated the watcher's look before it and did not.
  changed("the database replaced");
  // The count 11 already had a tag at 1002, so a tag made from the count alone would come back
  // here.
  version.Watched({11}, 1009);
  changed("a change after the restore");
  EXPECT_NE(version.ETag(kToday + std::chrono::days(1)), version.ETag(kToday)) << "the periods moved";
}

TEST(ListCache, GivesAPageBackOnlyUnderTheVersionItWasReadAt) {
  ListCache cache;
  const ListQuery week{1, Period::Week, 1, true};
  auto list = std::make_shared<ScoreList>();
  list->Rows.push_back({1, "Ann", 100, "2026-06-30", 60, true, 7});
  cache.KeepList("\"1-0-2026-06-30\"", week, list);
  ASSERT_EQ(cache.Find("\"1-0-2026-06-30\"", week, "en").List, list);
  // Each of these differs from the kept query in a single field, so a field left out of the
  // comparison would show.
  for (const ListQuery& other : {ListQuery{2, Period::Week, 1, true}, ListQuery{1, Period::Month, 1, true},
                                 ListQuery{1, Period::Week, 2, true}, ListQuery{1, Period::Week, 1, false},
                                 ListQuery{1, Period::Week, 1, true, true}})
    EXPECT_EQ(cache.Find("\"1-0-2026-06-30\"", other, "en").List, nullptr) << other.Level << " " << other.Page;
  EXPECT_EQ(cache.Find("\"1-1-2026-06-30\"", week, "en").List, nullptr);

  // A new version forgets the old pages; past so many pages, no more are kept.
  cache.KeepList("\"1-1-2026-06-30\"", {1, Period::All, 1, true}, std::make_shared<ScoreList>());
  // The list kept under the newer tag was for another query, so the old page is gone because of
  // its version, not because it was overwritten.
  EXPECT_EQ(cache.Find("\"1-0-2026-06-30\"", week, "en").List, nullptr);
  for (int page = 1; page <= static_cast<int>(ListCache::kMaxPages) + 10; ++page)
    cache.KeepList("\"2-0-2026-06-30\"", {1, Period::All, page, false}, list);
  // When the cache is full the pages already kept stay and later ones are turned away: page 1 is
  // found, page kMaxPages + 5 is not.
  EXPECT_EQ(cache.Find("\"2-0-2026-06-30\"", {1, Period::All, 1, false}, "en").List, list);
  EXPECT_EQ(cache.Find("\"2-0-2026-06-30\"", {1, Period::All, static_cast<int>(ListCache::kMaxPages) + 5, false}, "en").List,
            nullptr);
}

// A drawn answer comes back only in the form it was drawn in, and only while
// its list is kept under the same version.
TEST(ListCache, KeepsEachFormOfAnAnswerWithItsList) {
  ListCache cache;
  const std::string version = "\"1-0-2026-06-30\"", newer = "\"2-0-2026-06-30\"";
  const ListQuery all{1, Period::All, 1, true};
  const auto german = std::make_shared<const std::string>("<html lang=\"de\">");
  cache.KeepBody(version, all, "de", german);
  EXPECT_EQ(cache.Find(version, all, "de").Body, nullptr) << "no list kept, so no answer drawn from it";

  cache.KeepList(version, all, std::make_shared<ScoreList>());
  cache.KeepBody(version, all, "de", german);
  // An answer drawn from a newer list than the one kept must be dropped, and must not push out the
  // older list or its answers.
  cache.KeepBody(newer, all, "json", std::make_shared<const std::string>("[]"));
  EXPECT_EQ(cache.Find(version, all, "de").Body, german);
  // "d" is only the beginning of "de": a form has to match whole.
  for (const char* other : {"fr", "json", "d"}) EXPECT_EQ(cache.Find(version, all, other).Body, nullptr) << other;
  EXPECT_NE(cache.Find(version, all, "fr").List, nullptr) << "the list serves every form";

  cache.KeepList(newer, all, std::make_shared<ScoreList>());
  EXPECT_EQ(cache.Find(newer, all, "de").Body, nullptr) << "the old version's answers went with it";
}

}  // namespace
}  // namespace pomavert::test
