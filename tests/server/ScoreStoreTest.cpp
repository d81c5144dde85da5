// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "Backends.h"
#include "server/storage/ScoreStore.h"

namespace pomavert::test {
namespace {

using namespace server;

// Runs the score store against a fresh database for each test and each kind of backend. Tests
// insert uploads through a store, then read them back as lists by level, period and view, or go
// around the store with plain SQL to imitate an older schema, a newer server or an edit by hand.
// Stores share nothing but the location, so whatever a second Open sees must have come from the
// database itself.
class ScoreStoreTest : public testing::TestWithParam<Backend> {
 protected:
  // Uses folder_, which is built first because it is declared before location_; swapping the two
  // members would pass on a folder not yet constructed.
  ScoreStoreTest() : location_(FreshDatabase(GetParam(), folder_)) {}

  // Each call makes a separate store on the same database, which stands for a restart or for
  // another server beside the first.
  std::unique_ptr<ScoreStore> Open() { return std::make_unique<ScoreStore>(OpenDatabase(location_)); }

  static std::vector<std::string> Names(const ScoreList& list) {
    std::vector<std::string> names;
    for (const auto& row : list.Rows) names.push_back(row.PlayerName);
    return names;
  }

  // Fixed, so that the period tests give the same answer on any day they are run.
  const Day today_ = Day(std::chrono::year(2026) / 6 / 30);
  TempFolder folder_;
  std::string location_;
};

TEST_P(ScoreStoreTest, RanksByScoreThenShorterTimeThenEarlierUpload) {
  auto store = Open();
  // "slow" and "slow later" tie on score and time, so only the order of insertion separates them.
  // "other level" has the highest score of all and would lead the list if levels were mixed.
  for (const auto& upload : {SampleUpload("slow", 500, 900), SampleUpload("low", 100, 10),
                             SampleUpload("fast", 500, 300), SampleUpload("other level", 9000, 1, 2),
                             SampleUpload("top", 800, 2000), SampleUpload("slow later", 500, 900)})
    ASSERT_TRUE(store->Insert(upload).has_value());

  const ScoreList list = store->List({1, Period::All, 1}, today_);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"top", "fast", "slow", "slow later", "low"}));
  EXPECT_FALSE(list.HasNextPage);
  ASSERT_EQ(list.Rows.size(), 5u);
  EXPECT_EQ(list.Rows[1].Rank, 2);
  EXPECT_EQ(list.Rows[1].Score, 500);
  EXPECT_EQ(list.Rows[1].PlaySeconds, 300);
  EXPECT_EQ(list.Rows[1].Date, "2026-01-02");
  EXPECT_EQ(Names(store->List({2, Period::All, 1}, today_)), std::vector<std::string>{"other level"});
}

TEST_P(ScoreStoreTest, StoresTheSameSixValuesOnceAndAnyDifferenceAsNew) {
  auto store = Open();
  const Upload first = SampleUpload();
  EXPECT_TRUE(store->Insert(first).has_value());
  EXPECT_FALSE(store->Insert(first).has_value());

  // Six copies, each then changed in just one of the six values; a uniqueness rule that left one
  // out would refuse its copy.
  std::vector<Upload> others(6, first);
  others[0].Level = 2;
  others[1].PlayerName = "Anna";
  others[2].Score = 101;
  others[3].Date = "2026-01-03";
  others[4].PlaySeconds = 901;
  others[5].Address = "someone@example.org";
  for (const auto& other : others) EXPECT_TRUE(store->Insert(other).has_value());
  // A second pass shows that the changed copies are themselves kept only once.
  for (const auto& other : others) EXPECT_FALSE(store->Insert(other).has_value());

  std::size_t rows = 0;
  // The first upload and its six variants make 7 rows; one of them was moved to level 2, so both
  // levels are added up.
  for (int level = 1; level <= 2; ++level) rows += store->List({level, Period::All, 1}, today_).Rows.size();
  EXPECT_EQ(rows, 7u);
}

TEST_P(ScoreStoreTest, KeepsAnyTextExactly) {
  auto store = Open();
  // Quotes and a statement end, markup, letters beyond ASCII, LIKE wildcards with a backslash and
  // a $1 placeholder, and a character outside the basic plane: each would come back changed if
  // text were pasted into SQL or escaped on the way in.
  const std::vector<std::string> names = {"'; DROP TABLE scores;--", "<b>\"Zo\u00EB\"</b>", "Anna \u6F22\u5B57",
                                          "50% _off_ \\ $1", "\U0001F600"};
  // Falling scores make the list order equal the order of names, so the two vectors compare
  // directly.
  for (std::size_t i = 0; i < names.size(); ++i)
    ASSERT_TRUE(store->Insert(SampleUpload(names[i], 1000 - static_cast<int>(i))).has_value());
  EXPECT_EQ(Names(store->List({1, Period::All, 1}, today_)), names);
}

TEST_P(ScoreStoreTest, ListsFiftyAPageAndRanksAcrossPages) {
  auto store = Open();
  // Scores fall by one from 10000, so rank r belongs to the player "p" + (r - 1): page 2 starts
  // with rank 51, which is p50.
  for (int i = 0; i < 120; ++i) ASSERT_TRUE(store->Insert(SampleUpload("p" + std::to_string(i), 10'000 - i)).has_value());

  struct Case {
    int page;
    std::size_t rows;
    int firstRank;
    bool more;
  };
  for (const Case c : {Case{1, 50, 1, true}, Case{2, 50, 51, true}, Case{3, 20, 101, false}, Case{4, 0, 0, false}}) {
    const ScoreList list = store->List({1, Period::All, c.page}, today_);
    ASSERT_EQ(list.Rows.size(), c.rows) << "page " << c.page;
    EXPECT_EQ(list.HasNextPage, c.more) << "page " << c.page;
    // Page 4 lies past the end and is an empty list, not an error; front() and back() must not be
    // called on it.
    if (c.rows == 0) continue;
    EXPECT_EQ(list.Rows.front().Rank, c.firstRank);
    EXPECT_EQ(list.Rows.front().PlayerName, "p" + std::to_string(c.firstRank - 1));
    EXPECT_EQ(list.Rows.back().Rank, c.firstRank + static_cast<int>(c.rows) - 1);
  }
}

TEST_P(ScoreStoreTest, PeriodsTakeTheLastDaysPlayedInEachView) {
  auto store = Open();
  struct Played {
    const char* date;
    const char* name;
    bool verified;
  };
  // Dates sit on both sides of each limit, counted back from 30 June with today included. A week
  // reaches 24 June but not 23 June, a month reaches 1 June but not 31 May. The entry dated
  // tomorrow belongs to every period, since only the older end is cut off.
  const Played played[] = {{"2026-07-01", "tomorrow", true},     {"2026-06-30", "today", false},
                           {"2026-06-29", "yesterday", true},    {"2026-06-24", "6 days ago", false},
                           {"2026-06-23", "7 days ago", true},   {"2026-06-01", "29 days ago", true},
                           {"2026-05-31", "30 days ago", false}, {"2025-06-30", "a year ago", true}};
  // Scores fall as the dates get older, so each expected list is simply in the order of the table.
  int score = 1000;
  for (const auto& p : played) {
    Upload upload = SampleUpload(p.name, score--, 900, 1, p.date);
    upload.Verified = p.verified;
    ASSERT_TRUE(store->Insert(upload).has_value());
  }

  struct Case {
    Period period;
    std::vector<std::string> all, verified;
  };
  const Case cases[] = {
      {Period::Day, {"tomorrow", "today"}, {"tomorrow"}},
      {Period::Week, {"tomorrow", "today", "yesterday", "6 days ago"}, {"tomorrow", "yesterday"}},
      {Period::Month,
       {"tomorrow", "today", "yesterday", "6 days ago", "7 days ago", "29 days ago"},
       {"tomorrow", "yesterday", "7 days ago", "29 days ago"}},
      {Period::All,
       {"tomorrow", "today", "yesterday", "6 days ago", "7 days ago", "29 days ago", "30 days ago", "a year ago"},
       {"tomorrow", "yesterday", "7 days ago", "29 days ago", "a year ago"}}};
  for (const auto& c : cases) {
    EXPECT_EQ(Names(store->List({1, c.period, 1, false}, today_)), c.all) << static_cast<int>(c.period);
    const ScoreList verified = store->List({1, c.period, 1, true}, today_);
    EXPECT_EQ(Names(verified), c.verified) << static_cast<int>(c.period);
    // The last rank equals the number of rows only if unverified entries are not counted: in the
    // week's verified view "yesterday" is 2, though it is 3 among all.
    EXPECT_EQ(verified.Rows.back().Rank, static_cast<int>(c.verified.size())) << "ranked within the view";
  }
  EXPECT_TRUE(store->List({2, Period::Week, 1, true}, today_).Rows.empty()) << "another level";
}

TEST_P(ScoreStoreTest, ReopeningKeepsTheScoresAndTheSchema) {
  // The temporary store is gone at the end of this statement, so the next one has to read
  // everything from the database.
  Open()->Insert(SampleUpload("kept"));
  auto again = Open();
  EXPECT_EQ(again->SchemaVersion(), 4);
  EXPECT_EQ(Names(again->List({1, Period::All, 1}, today_)), std::vector<std::string>{"kept"});
  EXPECT_TRUE(again->Answers());
}

TEST_P(ScoreStoreTest, RefusesADatabaseOfANewerServer) {
  // Creates the schema, including the schema_version table that the next line inserts into.
  Open();
  OpenDatabase(location_)->Connect()->Run("INSERT INTO schema_version (version) VALUES (5)");
  EXPECT_THROW(Open(), StoreError);
}

TEST_P(ScoreStoreTest, ADatabaseFromBeforeReplaysKeepsItsScoresAsUnverified) {
  {
    // The block closes this connection before the store opens the same database and upgrades it.
    const auto database = OpenDatabase(location_);
    const auto connection = database->Connect();
    connection->Run("CREATE TABLE schema_version (version INTEGER NOT NULL)");
    connection->Run("INSERT INTO schema_version (version) VALUES (1)");
    // The id column is written differently by each database, so its text comes from the dialect;
    // the remaining columns are common to both. There is no column for verification or a replay,
    // so the store must add what it needs.
    connection->Run("CREATE TABLE scores (" + database->Dialect().IdColumn +
                    ", level INTEGER NOT NULL, player_name TEXT NOT NULL, score INTEGER NOT NULL,"
                    " played_on TEXT NOT NULL, play_seconds INTEGER NOT NULL, address TEXT NOT NULL,"
                    " uploaded_at TEXT NOT NULL,"
                    " UNIQUE (level, player_name, score, played_on, play_seconds, address))");
    connection->Run("INSERT INTO scores (level, player_name, score, played_on, play_seconds, address, uploaded_at)"
                    " VALUES (1, 'before', 700, '2026-01-02', 60, 'a@example.org', '2026-01-02T10:00:00Z')");
  }
  auto store = Open();
  EXPECT_EQ(store->SchemaVersion(), 4);
  const ScoreList all = store->List({1, Period::All, 1, false}, today_);
  ASSERT_EQ(Names(all), std::vector<std::string>{"before"});
  EXPECT_FALSE(all.Rows[0].Verified);
  EXPECT_TRUE(store->List({1, Period::All, 1, true}, today_).Rows.empty());
  // An entry without a replay gives an empty result, not a replay of no bytes.
  EXPECT_FALSE(store->ReplayOf(all.Rows[0].Id));
}

// A database from before dealt games: what was verified keeps its replay
// checked and is not ranked; the marks come from the upload from then on.
TEST_P(ScoreStoreTest, VerifiedEntriesOfAnOlderDatabaseBecomeReplayCheckedNotRanked) {
  {
    auto store = Open();
    Upload checked = SampleUpload("checked", 300);
    checked.Verified = true;
    checked.Replay = "a replay";
    store->Insert(checked);
    store->Insert(SampleUpload("plain", 200));
  }
  {
    // Back to how the step before left it.
    const auto connection = OpenDatabase(location_)->Connect();
    // The order matters: SQLite will not drop a column that an index still uses, so the indexes go
    // before mark. Deleting the version 4 row is what makes the next Open run that step again.
    for (const char* undo : {"DROP INDEX scores_mark_ranked", "DROP INDEX scores_mark_played_on",
                             "ALTER TABLE scores DROP COLUMN mark", "DROP TABLE deal_secret", "DROP TABLE ranked_games",
                             "DELETE FROM schema_version WHERE version = 4"})
      connection->Run(undo);
  }
  auto store = Open();
  EXPECT_EQ(store->SchemaVersion(), 4);
  Upload ranked = SampleUpload("ranked", 100);
  ranked.Verified = ranked.Ranked = true;
  ranked.Replay = "another replay";
  store->Insert(ranked);

  const ScoreList all = store->List({1, Period::All, 1, false}, today_);
  ASSERT_EQ(Names(all), (std::vector<std::string>{"checked", "plain", "ranked"}));
  EXPECT_TRUE(all.Rows[0].Verified);
  EXPECT_FALSE(all.Rows[0].Ranked);
  EXPECT_FALSE(all.Rows[1].Verified);
  EXPECT_TRUE(all.Rows[2].Ranked);
  EXPECT_EQ(Names(store->List({1, Period::All, 1, true}, today_)), (std::vector<std::string>{"checked", "ranked"}));
  // The fifth value narrows the view to ranked entries; "checked" is verified with a higher score
  // and must still be left out.
  const ScoreList rankedOnly = store->List({1, Period::All, 1, true, true}, today_);
  ASSERT_EQ(Names(rankedOnly), std::vector<std::string>{"ranked"});
  // Among all entries this one is third, behind 300 and 200.
  EXPECT_EQ(rankedOnly.Rows[0].Rank, 1) << "ranked within the view";
}

TEST_P(ScoreStoreTest, OneReplayIsOneEntryAndComesBackByteForByte) {
  auto store = Open();
  Upload upload = SampleUpload("first");
  upload.Verified = true;
  // The length of 10 is given because the bytes include zeros; without it the string would stop
  // after the sixth byte.
  upload.Replay = std::string("PMVR\x01\x01\x00\x00\xff\x80", 10) + std::string(3000, '\x7f');
  const auto id = store->Insert(upload);
  ASSERT_TRUE(id);
  // Only the name differs, which alone would make a new entry, so the refusal must come from the
  // replay being the same.
  Upload again = upload;
  again.PlayerName = "second";
  EXPECT_FALSE(store->Insert(again));
  const auto kept = store->ReplayOf(*id);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Bytes, upload.Replay);
  EXPECT_EQ(kept->Entry.PlayerName, "first");
  EXPECT_TRUE(kept->Entry.Verified);

  // The ranks of each view are counted within it.
  ASSERT_TRUE(store->Insert(SampleUpload("unproven", 5000)).has_value());
  // The unverified 5000 takes rank 1 here and pushes "first" to 2, while the verified view below
  // still gives it rank 1.
  EXPECT_EQ(store->List({1, Period::All, 1, false}, today_).Rows.at(1).Rank, 2);
  const ScoreList verified = store->List({1, Period::All, 1, true}, today_);
  ASSERT_EQ(Names(verified), std::vector<std::string>{"first"});
  EXPECT_EQ(verified.Rows[0].Rank, 1);
}

TEST_P(ScoreStoreTest, TheVersionGrowsWithEveryChangeByAnyoneAndOnlyThen) {
  auto store = Open();
  ScoreStore::Version last = store->CurrentVersion();
  // Moves last forward after each check, so every call covers only the change made since the one
  // before.
  const auto grew = [&](const char* what) {
    const ScoreStore::Version now = store->CurrentVersion();
    EXPECT_GT(now.Changes, last.Changes) << what;
    last = now;
  };
  const auto id = store->Insert(SampleUpload("Ann"));
  ASSERT_TRUE(id);
  grew("an upload");
  EXPECT_FALSE(store->Insert(SampleUpload("Ann")));
  store->List({1, Period::All, 1}, today_);
  EXPECT_EQ(store->CurrentVersion(), last) << "a duplicate or a read changed it";
  // Seventeen more go round every counter and past.
  for (int i = 0; i < 17; ++i) ASSERT_TRUE(Open()->Insert(SampleUpload("B" + std::to_string(i))).has_value());
  // last still holds the version from before the loop, so this asks for exactly one step per
  // insert, though each went through a different store.
  EXPECT_EQ(store->CurrentVersion().Changes, last.Changes + 17) << "another server's uploads";
  last = store->CurrentVersion();
  ASSERT_TRUE(store->Remove(*id));
  grew("the operator's removal");
  // Goes straight to the database, so the version cannot depend on the store's own methods being
  // the ones that write.
  OpenDatabase(location_)->Connect()->Run("UPDATE scores SET player_name = 'Cy' WHERE player_name = 'B3'");
  grew("a change by hand");
}

TEST_P(ScoreStoreTest, AnAllowanceRefillsWithTimeButNeverPastItsBurst) {
  auto store = Open();
  const double start = 1'800'000'000.25;
  // One token a second with room for two; the caller supplies the time, so the test needs no
  // waiting.
  const auto take = [&](const char* client, double at) { return store->TakeAllowance(client, 1.0, 2.0, start + at); };
  EXPECT_TRUE(take("a", 0));
  EXPECT_TRUE(take("a", 0));
  EXPECT_FALSE(take("a", 0.1));  // the burst is spent
  EXPECT_TRUE(take("b", 0.1));   // another client has its own
  EXPECT_FALSE(take("a", 0.5));
  // Empty since 0, the client has earned 1.2 tokens; taking one leaves 0.2.
  EXPECT_TRUE(take("a", 1.2));    // a token a second
  EXPECT_FALSE(take("a", 0.9));   // another server's clock a little behind gives nothing back
  // Only 0.1 more has been earned since 1.2, which makes 0.3. The call at 0.9 must neither take
  // from that nor add to it.
  EXPECT_FALSE(take("a", 1.3));
  // Nearly 99 seconds would earn as many tokens, but the store keeps two at most, so the third
  // call is refused.
  EXPECT_TRUE(take("a", 100));    // after long, the burst again, not a hundred
  EXPECT_TRUE(take("a", 100));
  EXPECT_FALSE(take("a", 100));
  // Another store on the same database sees the same allowance.
  EXPECT_FALSE(Open()->TakeAllowance("a", 1.0, 2.0, start + 100.1));
}

// A TEST_P body runs only for the parameters its suite is instantiated with; each one reaches the
// fixture through GetParam().
POMAVERT_ON_BOTH_DATABASES(ScoreStoreTest);

TEST(ScoreStore, RefusesAnUnknownKindOfDatabase) {
  // Nothing at all, a known scheme without a path, an unsupported scheme and a bare path: none
  // falls back to a default database.
  for (const char* location : {"", "sqlite:", "mysql://host/db", "/tmp/scores.sqlite"})
    EXPECT_THROW(OpenDatabase(location), StoreError) << location;
}

}  // namespace
}  // namespace pomavert::test
