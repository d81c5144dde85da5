// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Uploads that bring their game's replay: the server plays it through the
// game's rules, stores it only when it agrees with the upload, and lists the
// entries it has proven apart from the rest.
#include <gtest/gtest.h>

#include <functional>

#include "Backends.h"
#include "Http.h"
#include "RecordedGames.h"
#include "ServerProcess.h"
#include "common/PlayTime.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "server/storage/ScoreStore.h"

namespace pomavert::test {
namespace {

// Plays recorded games against a running server: a test takes the fields and replay bytes of a
// game, may alter them, posts them and then compares the answer with what the database holds. The
// fixture opens the server's database directly beside it, so rows, replay bytes and the verified
// mark can be checked without trusting the pages. The games come in two kinds, whole ones and ones
// continued from a given board, and the tests differ mainly in which kind they send and how strict
// the server is.
std::string Serialized(const Replay& replay) {
  const Bytes bytes = SerializeReplay(replay);
  return std::string(bytes.begin(), bytes.end());
}

// Overwrites the value in place and keeps the order of the fields. A name that is not there
// changes nothing, so a misspelt one would send the genuine upload.
void SetField(Fields& fields, const std::string& name, const std::string& value) {
  for (auto& field : fields)
    if (field.first == name) field.second = value;
}

// One upload made up from a genuine game: the fields and the body sent.
struct Forgery {
  const char* what;
  // Gets fresh copies of the genuine fields and body and may change either, so one forgery never
  // carries over into the next.
  std::function<void(Fields&, std::string& body)> forge;
  int status;
  std::string reason;  // what the answer must say
};

class VerifiedUploadTest : public testing::TestWithParam<Backend> {
 protected:
  // The members are built in the order they are declared: the folder, the database location in it,
  // then the server that needs both. Reordering them would use one before it exists.
  VerifiedUploadTest() : location_(FreshDatabase(GetParam(), folder_)), server_(location_, folder_ / "access.log") {}

  // Opens the database anew on each call and so sees what the server has committed by then. It
  // reads the first page only, which is enough for the few rows these tests store.
  std::vector<server::ListedScore> Stored(int level, bool verifiedOnly = false) {
    return server::ScoreStore(server::OpenDatabase(location_))
        .List({level, server::Period::All, 1, verifiedOnly}, server::TodayUtc())
        .Rows;
  }

  TempFolder folder_;
  std::string location_;
  ServerProcess server_;
};

TEST_P(VerifiedUploadTest, ForgeriesAreRefusedWithTheirReasonAndNothingIsStored) {
  const RecordedGame game = RecordGame(1, 7);
  const RecordedGame other = RecordGame(1, 8);
  ASSERT_GT(game.moves, 20);
  // The swapped replay below is posted under this game's fields. Different playing times make sure
  // that at least one of them disagrees with it.
  ASSERT_NE(other.seconds, game.seconds);

  // Each entry spoils one thing and names the reason the answer must give, so a forgery refused
  // for some other cause still fails the test.
  const std::vector<Forgery> forgeries = {
      {"the score raised by one",
       [&](Fields& f, std::string&) { SetField(f, "upscore", std::to_string(game.score + 1)); }, 400,
       "the replay's score is " + std::to_string(game.score)},
      {"the level changed", [](Fields& f, std::string&) { SetField(f, "level", "2"); }, 400,
       "the replay is of level 1, not 2"},
      {"a move made illegal",
       [&](Fields&, std::string& body) {
         Replay replay = game.replay;
         for (auto& event : replay.events)
           if (event.kind == ReplayEvent::Kind::Move) {
             // Only the first move is changed and the file is written anew, so it can still be
             // read and is refused by the game's rules.
             event.to = event.from;
             break;
           }
         body = Serialized(replay);
       },
       400, "the ball is moved onto itself"},
      {"a move appended after the end",
       [&](Fields&, std::string& body) {
         Replay replay = game.replay;
         // The extra move comes 500 ms after the last event, which keeps the times in order and
         // leaves the finished game as the reason to refuse it.
         replay.events.push_back(ReplayEvent::Moved(11, 12, replay.events.back().ms + 500));
         body = Serialized(replay);
       },
       400, "the game is already over"},
      {"the end cut off",
       [&](Fields&, std::string& body) {
         Replay replay = game.replay;
         // The last event is the one that ends the game; without it the replay reads well but
         // stops midway.
         replay.events.pop_back();
         body = Serialized(replay);
       },
       400, "the replay's game did not end"},
      {"the time shortened",
       [&](Fields& f, std::string&) { SetField(f, "uptime", FormatPlayTime(game.seconds - 30)); }, 400,
       "the replay's game took " + std::to_string(game.seconds) + " seconds"},
      {"a date long before the game",
       [](Fields& f, std::string&) { SetField(f, "update", "2020-01-01"); }, 400,
       "the date is before the replay's game ended"},
      {"a truncated body", [](Fields&, std::string& body) { body.resize(body.size() - 7); }, 400,
       "the replay cannot be read"},
      {"a replay of another game under this score", [&](Fields&, std::string& body) { body = other.bytes; }, 400,
       "Not stored: the replay's"},
      {"a replay past the size limit",
       [](Fields&, std::string& body) { body.resize(kMaxReplayBytes + 1, '\x01'); }, 413, "too large"},
  };
  for (const Forgery& forgery : forgeries) {
    SCOPED_TRACE(forgery.what);
    Fields fields = FieldsOf(game);
    std::string body = game.bytes;
    forgery.forge(fields, body);
    const Reply reply = PostReplay(server_.Port(), UploadTarget(fields), body);
    EXPECT_EQ(reply.status, forgery.status) << reply.body;
    EXPECT_NE(reply.body.find(forgery.reason), std::string::npos) << reply.body;
    EXPECT_TRUE(Stored(1).empty());
    // Level 2 is looked at as well because one forgery claims that level, and a row stored there
    // would not show under level 1.
    EXPECT_TRUE(Stored(2).empty());
  }

  // The game itself, as it was played, is stored: verified, once.
  const Reply genuine = PostReplay(server_.Port(), UploadTarget(FieldsOf(game)), game.bytes);
  EXPECT_EQ(genuine.status, 200) << genuine.body;
  // The same replay under another name is answered as stored already, and the row stays Ann's. A
  // game counts once, whoever sends it.
  EXPECT_EQ(PostReplay(server_.Port(), UploadTarget(FieldsOf(game, "Bo")), game.bytes).body, "Stored already.\n");
  const auto stored = Stored(1);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].PlayerName, "Ann");
  EXPECT_EQ(stored[0].Score, game.score);
  EXPECT_EQ(stored[0].PlaySeconds, game.seconds);
  EXPECT_TRUE(stored[0].Verified);
}

TEST_P(VerifiedUploadTest, TheEntryIsTheReplaysAndTheReplayIsKeptAsItCame) {
  const RecordedGame game = RecordGame(3, 21);
  Fields fields = FieldsOf(game);
  // Within the leeway, and a local date a day off UTC: the replay's own
  // time and date are what is listed.
  SetField(fields, "uptime", FormatPlayTime(game.seconds + 3));
  ASSERT_EQ(PostReplay(server_.Port(), UploadTarget(fields), game.bytes).status, 200);

  // Asking for verified rows only also shows that the three extra seconds did not cost the entry
  // its mark. The forgery 30 seconds short was refused, so the leeway lies somewhere between.
  const auto stored = Stored(3, true);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].PlaySeconds, game.seconds);
  const auto kept = server::ScoreStore(server::OpenDatabase(location_)).ReplayOf(stored[0].Id);
  ASSERT_TRUE(kept);
  // The bytes are compared whole: the server must keep the file it was sent and not one written
  // anew from the parsed replay.
  EXPECT_EQ(kept->Bytes, game.bytes);
  EXPECT_EQ(kept->Level, 3);

  // Served as it came, and as boards that end where the game ended.
  const std::string id = std::to_string(stored[0].Id);
  EXPECT_EQ(Get(server_.Port(), "/pomavert/replay.pomavert-replay?id=" + id).body, game.bytes);
  const std::string json = Get(server_.Port(), "/api/v1/replays/" + id).body;
  const RulesState last = PlayBack(game.replay).state;
  std::string board;
  // Builds the 81 characters expected for the final board, row by row with x running fastest and
  // both counted from 1. An empty cell is a dot and a value up to 8 its digit, so 3 gives '3'; a
  // larger value becomes a question mark.
  for (int y = 1; y <= 9; ++y)
    for (int x = 1; x <= 9; ++x) board += last.Board(x, y) == Empty ? '.' : last.Board(x, y) <= 8 ? char('0' + last.Board(x, y)) : '?';
  // The comma after the number matters: without it, move 2 would also match move 21. Searching
  // from the end finds the last frame with that number.
  const auto lastFrame = json.rfind("{\"move\":" + std::to_string(game.moves) + ",");
  ASSERT_NE(lastFrame, std::string::npos) << json;
  // The 9 skips the key, its colon and the opening quote, so the 81 characters start at the first
  // cell.
  EXPECT_EQ(json.substr(json.find("\"board\":\"", lastFrame) + 9, 81), board);
  EXPECT_NE(json.find("\"score\":" + std::to_string(game.score) + ",\"board\""), std::string::npos);
  const Reply page = Get(server_.Port(), "/pomavert/replay.asp?id=" + id);
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.body.find("http"), std::string::npos) << "nothing from other hosts";
  // An id without an entry, one that is not a number, zero and no id at all are answered alike,
  // with 404.
  for (const std::string missing : {"/api/v1/replays/999", "/api/v1/replays/x", "/pomavert/replay.asp?id=0",
                                    "/pomavert/replay.pomavert-replay"})
    EXPECT_EQ(Get(server_.Port(), missing).status, 404) << missing;
}

TEST_P(VerifiedUploadTest, UploadsWithoutAWholeGamesReplayAreListedOnlyUnderAll) {
  const RecordedGame proven = RecordGame(1, 3);
  // A game continued from this board has a replay that does not show how the board and its 40
  // points came about, so it is accepted but not counted as proven.
  SavedGame board;
  board.board[0] = 1;
  board.board[40] = 2;
  board.board[80] = 3;
  board.score = 40;
  const RecordedGame continued = RecordGame(1, 4, &board);
  // With 30000 points this upload leads the full list, so Proven can be first in the verified list
  // only if ranks are counted after the others are left out.
  ASSERT_EQ(Post(server_.Port(), UploadTarget(GameFields("Old", 30000))).status, 200);
  ASSERT_EQ(PostReplay(server_.Port(), UploadTarget(FieldsOf(continued, "Restored")), continued.bytes).status, 200);
  ASSERT_EQ(PostReplay(server_.Port(), UploadTarget(FieldsOf(proven, "Proven")), proven.bytes).status, 200);

  const std::string verified = Get(server_.Port(), "/api/v1/scores?level=1&show=verified").body;
  EXPECT_NE(verified.find("{\"rank\":1,\"name\":\"Proven\""), std::string::npos) << verified;
  EXPECT_EQ(verified.find("Old"), std::string::npos);
  EXPECT_EQ(verified.find("Restored"), std::string::npos);

  const std::string all = Get(server_.Port(), "/api/v1/scores?level=1&show=all").body;
  EXPECT_NE(all.find("{\"rank\":1,\"name\":\"Old\",\"score\":30000"), std::string::npos) << all;
  EXPECT_NE(all.find("\"name\":\"Restored\""), std::string::npos) << all;
  EXPECT_NE(all.find("\"name\":\"Proven\""), std::string::npos) << all;
  // Unproven entries are marked as such in the full list, so a reader can tell them from proven
  // ones.
  EXPECT_NE(all.find("\"verified\":false"), std::string::npos) << all;

  const std::string page = Get(server_.Port(), "/pomavert/toplist.asp?level=1&show=verified").body;
  EXPECT_NE(page.find(">Proven<"), std::string::npos);
  EXPECT_EQ(page.find(">Old<"), std::string::npos);
  EXPECT_NE(Get(server_.Port(), "/pomavert/toplist.asp?level=1&show=all").body.find(">Old<"), std::string::npos);
  EXPECT_EQ(Get(server_.Port(), "/api/v1/scores?show=some").status, 400);
}

TEST_P(VerifiedUploadTest, ARequiredReplayRefusesEveryUploadItDoesNotProve) {
  // A second server on the same database, so Stored sees its rows too. The upload limit must be
  // switched off again here because these arguments replace the default ones.
  ServerProcess strict(location_, folder_ / "strict.log", {"--uploads-per-minute", "0", "--require-replay"});
  SavedGame board;
  board.board[10] = 4;
  const RecordedGame continued = RecordGame(1, 5, &board);
  const RecordedGame proven = RecordGame(1, 6);

  const Reply bare = Post(strict.Port(), UploadTarget(GameFields("Old", 300)));
  EXPECT_EQ(bare.status, 400);
  EXPECT_NE(bare.body.find("only games that bring their replay"), std::string::npos) << bare.body;
  // This replay is genuine and the fixture's own server would store it unverified; here the
  // restored start alone is reason to refuse it.
  const Reply restored = PostReplay(strict.Port(), UploadTarget(FieldsOf(continued)), continued.bytes);
  EXPECT_EQ(restored.status, 400);
  EXPECT_NE(restored.body.find("restored board"), std::string::npos) << restored.body;
  // Checked before the whole game is sent, so the single row counted at the end can only be that
  // game's.
  EXPECT_TRUE(Stored(1).empty());
  EXPECT_EQ(PostReplay(strict.Port(), UploadTarget(FieldsOf(proven)), proven.bytes).status, 200);
  EXPECT_EQ(Stored(1).size(), 1u);
}

POMAVERT_ON_BOTH_DATABASES(VerifiedUploadTest);

}  // namespace
}  // namespace pomavert::test
