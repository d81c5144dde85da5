// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "../scores/Records.h"
#include "Backends.h"
#include "Http.h"
#include "RecordedGames.h"
#include "ServerProcess.h"
#include "scores/TopListReplays.h"
#include "scores/Upload.h"
#include "server/storage/ScoreStore.h"

namespace pomavert::test {
namespace {

// Unsent entries on levels 1, 3 and 6 among entries sent long ago; level 1
// has two of the same score, the faster one further down the file.
TopList CraftedList() {
  TopList list = GradedList();
  list.Entry(1, 1) = Entry("Ann  Lee", 1234, 1234, kNotSent);
  list.Entry(1, 2) = Entry("Zo\u00EB & <Bo>", 900, 3725, kNotSent);
  list.Entry(1, 3) = Entry("Quick", 900, 60, kNotSent);
  list.Entry(1, 4) = Entry("'; DROP TABLE x;--", 12, 5, kNotSent);
  list.Entry(3, 1) = Entry("Third", 777, 100, kNotSent);
  list.Entry(6, 8) = Entry("Sixth", 5, 1, kNotSent);
  return list;
}

class GameUploadTest : public testing::TestWithParam<Backend> {
 protected:
  GameUploadTest()
      : location_(FreshDatabase(GetParam(), folder_)), server_(location_, folder_ / "access.log") {
    Store(files_, CraftedList());
  }

  UploadResult Upload() { return UploadScores(files_, {server_.Address(), "ann@example.org", kUploadTimeLimit}); }

  std::vector<std::string> Listed(int level) {
    std::vector<std::string> names;
    for (const auto& row : server::ScoreStore(server::OpenDatabase(location_)).List({level, server::Period::All, 1},
                                                                                    server::TodayUtc())
                               .Rows)
      names.push_back(row.PlayerName + " " + std::to_string(row.Score) + " " + std::to_string(row.PlaySeconds));
    return names;
  }

  TempFolder folder_;
  TopListFiles files_ = TopListFilesIn(folder_.Path());
  std::string location_;
  ServerProcess server_;
};

TEST_P(GameUploadTest, TheGamesUploadArrivesInRankOrderAndOnlyOnce) {
  const UploadResult first = Upload();
  EXPECT_EQ(first.Outcome, UploadOutcome::Completed) << first.Reason;
  EXPECT_EQ(first.Sent, 6);
  EXPECT_EQ(first.NotSent, 0);
  for (const auto& record : ReadTopList(files_.List).Records) EXPECT_EQ(record.Sent, kSent);

  const std::vector<std::string> level1 = {"Ann  Lee 1234 1234", "Quick 900 60", "Zo\u00EB & <Bo> 900 3725",
                                           "'; DROP TABLE x;-- 12 5"};
  EXPECT_EQ(Listed(1), level1);
  EXPECT_EQ(Listed(3), std::vector<std::string>{"Third 777 100"});
  EXPECT_EQ(Listed(6), std::vector<std::string>{"Sixth 5 1"});
  const Reply page = Get(server_.Port(), "/pomavert/toplist.asp?level=1&show=all");
  const auto ann = page.body.find(">Ann  Lee<"), quick = page.body.find(">Quick<"),
             zoe = page.body.find(">Zo\u00EB &amp; &lt;Bo&gt;<");
  EXPECT_TRUE(ann < quick && quick < zoe && zoe != std::string::npos) << page.body;
  EXPECT_NE(page.body.find(">1h2m5s<"), std::string::npos);
  EXPECT_NE(page.body.find(">2023-03-15<"), std::string::npos);

  // Nothing is left to send; and entries sent again (an answer that got
  // lost on the way back) add nothing either.
  EXPECT_EQ(Upload().Sent, 0);
  RewriteTopList(files_, [](TopList& list) { list.Entry(1, 2).Sent = list.Entry(3, 1).Sent = kNotSent; });
  const UploadResult again = Upload();
  EXPECT_EQ(again.Outcome, UploadOutcome::Completed);
  EXPECT_EQ(again.Sent, 2);
  EXPECT_EQ(Listed(1), level1);
  EXPECT_EQ(Listed(3), std::vector<std::string>{"Third 777 100"});
}

// Names in six scripts go out as typed (UTF-8), not in the table's closest
// Windows-1252 spelling, and the server lists them so.
TEST_P(GameUploadTest, NamesInAnyScriptArriveAsTyped) {
  const std::vector<std::string> names = {"Łukasz Żółć", "さくら", "王小明", "Андрей", "Νίκος", "Şükrü"};
  TopList list = GradedList();
  for (std::size_t i = 0; i < names.size(); ++i)
    list.Entry(2, static_cast<int>(i) + 1) = Entry(names[i], static_cast<std::int16_t>(600 - i), 60, kNotSent);
  Store(files_, list);
  const UploadResult result = Upload();
  EXPECT_EQ(result.Outcome, UploadOutcome::Completed) << result.Reason;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < names.size(); ++i) expected.push_back(names[i] + " " + std::to_string(600 - i) + " 60");
  EXPECT_EQ(Listed(2), expected);
  const Reply json = Get(server_.Port(), "/api/v1/scores?level=2&show=all");
  for (const auto& name : names) EXPECT_NE(json.body.find("\"" + name + "\""), std::string::npos) << json.body;
  const Reply page = Get(server_.Port(), "/pomavert/toplist.asp?level=2&show=all");
  for (const auto& name : names) EXPECT_NE(page.body.find(">" + name + "<"), std::string::npos) << name;
}

TEST_P(GameUploadTest, AGameWithItsReplayIsListedVerifiedWithTheReplaysScore) {
  // A whole game played through the turn functions and recorded, entered
  // into the table as the end of a game enters it, its replay kept beside.
  // The first of these games that scores at all, on a level cleared for it.
  RecordedGame game;
  for (std::uint64_t seed = 11; game.score < 10 && seed < 200; ++seed) game = RecordGame(2, seed);
  GameState state;
  ASSERT_TRUE(ResetTopListLevel(state, files_, 2));
  std::optional<TopRecord> entered;
  ASSERT_TRUE(InsertResult(state, files_, 2, "Player One", static_cast<std::int16_t>(game.score), game.seconds,
                           TopListRandom(), nullptr, &entered));
  ASSERT_TRUE(entered);
  ASSERT_TRUE(KeepRecordReplay(files_, 2, *entered, game.replay));

  const UploadResult result = Upload();
  EXPECT_EQ(result.Outcome, UploadOutcome::Completed) << result.Reason;
  const std::string verified = Get(server_.Port(), "/api/v1/scores?level=2&show=verified").body;
  EXPECT_NE(verified.find("{\"rank\":1,\"name\":\"Player One\",\"score\":" + std::to_string(game.score)),
            std::string::npos)
      << verified;
  EXPECT_NE(verified.find("\"verified\":true"), std::string::npos) << verified;
  // The entries without a replay went as before, and are listed unverified.
  EXPECT_EQ(Get(server_.Port(), "/api/v1/scores?level=3").body.find("Third"), std::string::npos);
  EXPECT_NE(Get(server_.Port(), "/api/v1/scores?level=3&show=all").body.find("Third"), std::string::npos);
  const auto stored = server::ScoreStore(server::OpenDatabase(location_)).List({2, server::Period::All, 1, true},
                                                                              server::TodayUtc());
  ASSERT_EQ(stored.Rows.size(), 1u);
  EXPECT_EQ(server::ScoreStore(server::OpenDatabase(location_)).ReplayOf(stored.Rows[0].Id)->Bytes, game.bytes);
}

POMAVERT_ON_BOTH_DATABASES(GameUploadTest);

}  // namespace
}  // namespace pomavert::test
