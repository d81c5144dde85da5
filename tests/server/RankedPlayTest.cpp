// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ranked games: the server deals every seed, a seed comes only with the
// move that needs it, and only the game it dealt, played to its end, is
// listed ranked.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <future>
#include <set>

#include "Backends.h"
#include "Http.h"
#include "RankedClient.h"
#include "RecordedGames.h"
#include "ServerProcess.h"
#include "game/AutoPlay.h"
#include "game/RecordedPlay.h"
#include "game/ReplayFile.h"
#include "server/service/DealtSeeds.h"
#include "server/storage/Hex.h"
#include "server/storage/Sql.h"

namespace pomavert::test {
namespace {

// Checks ranked play from outside, against a real server process, on both storage backends. A test
// in this fixture starts with a fresh database and its own server, plays through RankedPlayer or
// sends raw requests, then uploads replays and reads the score lists to see which mark they got.
// Where the answers alone can't show enough, it opens the server's database directly, to read the
// secret or to age a game. The last test stands outside the fixture, because it needs two servers
// on one database.
class RankedPlayTest : public testing::TestWithParam<Backend> {
 protected:
  RankedPlayTest()
      : location_(FreshDatabase(GetParam(), folder_)),
        server_(std::make_unique<ServerProcess>(location_, folder_ / "access.log")) {}

  // Asks the current process, so the value can change once a test replaces `server_`; players keep
  // the ports they were given until UsePorts().
  int Port() const { return server_->Port(); }

  // The list's JSON: the default view (ranked) or the one named.
  std::string Listed(int level, const std::string& show = "") {
    return Get(Port(), "/api/v1/scores?level=" + std::to_string(level) + (show.empty() ? "" : "&show=" + show)).body;
  }

  // `endMs` changes only the replay file, not the fields sent with it, which lets a test upload
  // one game twice as two different files.
  Reply Upload(const RankedPlayer& player, const std::string& name, std::uint32_t endMs = 600) {
    return PostReplay(Port(), UploadTarget(player.UploadFields(name)), player.ReplayFile(endMs));
  }

  // Reads the secret from its table, where it is kept as hex. The checks are EXPECT because ASSERT
  // works only in functions that return void; with no row at all, at() throws and the test fails
  // there.
  server::DealSecret Secret() {
    const auto rows = server::OpenDatabase(location_)->Connect()->Run("SELECT secret FROM deal_secret");
    EXPECT_EQ(rows.size(), 1u);
    const auto bytes = server::FromHex(rows.at(0).at(0));
    server::DealSecret secret{};
    EXPECT_TRUE(bytes && bytes->size() == secret.size());
    if (bytes) std::copy(bytes->begin(), bytes->end(), secret.begin());
    return secret;
  }

  // Opens a connection of its own while the server keeps running, so a change made here shows in
  // the server's next query.
  void Sql(const std::string& statement) { server::OpenDatabase(location_)->Connect()->Run(statement); }

  // The order of these three matters. The folder must exist before the database is made, and the
  // database before the server starts; destruction runs backwards, so the server stops before its
  // folder goes.
  TempFolder folder_;
  std::string location_;
  std::unique_ptr<ServerProcess> server_;
};

// The entry of `name` in a list's JSON, up to the end of its object.
std::string EntryOf(const std::string& list, const std::string& name) {
  // The closing quote is part of the search, so "Dealt1" doesn't find "Dealt1again".
  const auto at = list.find("\"name\":\"" + name + "\"");
  if (at == std::string::npos) return {};
  // Starts at the name, so fields written before it in the object are not in the result.
  return list.substr(at, list.find('}', at) - at);
}

TEST_P(RankedPlayTest, AWholeDealtGameIsListedRankedAndOnlyOnce) {
  // Level 5 is included because its set-up also draws a blocked cell.
  for (const int level : {1, 5}) {
    SCOPED_TRACE(level);
    RankedPlayer player({Port()}, level, 70 + level);
    ASSERT_TRUE(player.Start()) << player.failure;
    ASSERT_TRUE(player.PlayToTheEnd()) << player.failure;
    // Every seed the game drew came from the server, none was left over.
    EXPECT_EQ(player.Seeds().Missing(), 0);
    EXPECT_EQ(player.Seeds().Waiting(), 0u);
    // Guards against a game so short that the checks around it would prove little.
    ASSERT_GT(player.Moves(), 5);

    const std::string name = "Dealt" + std::to_string(level);
    const Reply stored = Upload(player, name);
    ASSERT_EQ(stored.status, 200) << stored.body;
    const std::string ranked = EntryOf(Listed(level), name);
    EXPECT_NE(ranked.find("\"score\":" + std::to_string(player.State().Score)), std::string::npos) << ranked;
    EXPECT_NE(ranked.find("\"mark\":\"ranked\""), std::string::npos) << ranked;

    // The same game again, its end shown later: a game is ranked once.
    ASSERT_EQ(Upload(player, name + "again", 900).status, 200);
    // EntryOf() gives empty text for a name that is not listed, so this says the second upload is
    // missing from the ranked view.
    EXPECT_EQ(EntryOf(Listed(level), name + "again"), "");
    EXPECT_NE(EntryOf(Listed(level, "all"), name + "again").find("\"mark\":\"replay checked\""), std::string::npos);
  }
  const std::string page = Get(Port(), "/pomavert/toplist.asp?level=1").body;
  // The angle brackets pin the whole name, so the entry "Dealt1again" could not satisfy this.
  EXPECT_NE(page.find(">Dealt1<"), std::string::npos);
  EXPECT_NE(page.find("ranked &#9654;"), std::string::npos);
}

// A seed is served with the move that draws it and not before: each answer
// brings seeds never served before, and they are the keyed hash of the game
// and their count, which no one can work out without the secret.
TEST_P(RankedPlayTest, EachSeedComesWithItsMoveAndIsTheGamesKeyedHash) {
  for (const int level : {2, 5}) {
    SCOPED_TRACE(level);
    RankedPlayer player({Port()}, level, 90 + level);
    ASSERT_TRUE(player.Start()) << player.failure;
    // The set-up's draws only: three, four with the blocked cell.
    EXPECT_EQ(player.SeedsServed().size(), level == 5 ? 4u : 3u);
    // Starts with the set-up's seeds, so a move that repeats one of those is caught as well.
    std::set<std::uint32_t> served(player.SeedsServed().begin(), player.SeedsServed().end());
    while (!player.State().GameOver) {
      const std::size_t before = player.SeedsServed().size();
      ASSERT_TRUE(player.PlayMove()) << player.failure;
      // insert() reports false when the seed was already in the set. Only the seeds added by this
      // move are looked at.
      for (std::size_t i = before; i < player.SeedsServed().size(); ++i)
        EXPECT_TRUE(served.insert(player.SeedsServed()[i]).second) << "seed " << i << " served before its move";
      // The local game has just played the move, so a seed still waiting is one the move did not
      // need.
      EXPECT_EQ(player.Seeds().Waiting(), 0u) << "a seed served ahead of its move";
    }
    const auto id = ParseDealtGameId(player.Game());
    ASSERT_TRUE(id);
    const server::DealSecret secret = Secret();
    // The count starts at 0 with the set-up and runs on through the moves: on level 2 the set-up
    // takes 0 to 2 and the first seed after it is number 3.
    for (std::size_t k = 0; k < player.SeedsServed().size(); ++k)
      ASSERT_EQ(player.SeedsServed()[k], server::DealtSeed(secret, *id, static_cast<std::uint32_t>(k))) << k;
  }
}

// Chooses at every reseed the seed that suits it best among several: here
// the one whose first draw is the lowest.
class ChoosingSeeds final : public RandomSource {
 public:
  // Pinning the clock source makes the candidates, and so the whole game, the same on each run.
  explicit ChoosingSeeds(std::uint64_t pin) { clock_.Pin(pin); }
  void Reseed() override {
    // Higher than any draw from the unit range, so the first candidate is always taken and `seed_`
    // is always set.
    double best = 2;
    for (int candidate = 0; candidate < 6; ++candidate) {
      clock_.Reseed();
      // Each candidate is tried on a generator of its own. If the first draws are 0.7, 0.2 and
      // 0.5, the second seed is kept and the later 0.5 does not replace it.
      SeededNumbers trial;
      SeedNumbers(trial, clock_.LastSeed());
      if (const double first = trial.NextUnit(); first < best) {
        best = first;
        seed_ = clock_.LastSeed();
      }
    }
    // Restarts from the chosen seed, so the game's first draw is the low one that was seen in the
    // trial.
    SeedNumbers(numbers_, seed_);
  }
  double Next() override { return numbers_.NextUnit(); }
  std::uint32_t LastSeed() const override { return seed_; }

 private:
  ClockSeededRandom clock_;
  SeededNumbers numbers_;
  std::uint32_t seed_ = 0;
};

TEST_P(RankedPlayTest, AGameWithSeedsOfItsOwnIsOnlyReplayChecked) {
  // A dealt game played to its end, whose id the client then puts on a
  // game of its own seeds.
  RankedPlayer dealt({Port()}, 1, 12);
  // The dealt game is really finished, so its id is a valid one and the seeds are what sets the
  // second game apart.
  ASSERT_TRUE(dealt.Start()) << dealt.failure;
  ASSERT_TRUE(dealt.PlayToTheEnd()) << dealt.failure;
  ChoosingSeeds seeds(5);
  ClockSeededRandom picker;
  picker.Pin(6);
  ReplayRecorder recorder(seeds);
  GameState state;
  RecordedPlayer player;
  player.ChooseMove = [&](RulesState& s, Cell& from, Cell& to) { return PickRandomMove(s.Board, s, picker, from, to); };
  player.ThinkingTime = [](int, const RulesState&) { return 800u; };
  // The start lies two hours back so that the times of all moves, 800 ms apart, have passed by the
  // upload.
  const RecordedPlay play = PlayRecordedGame(state, recorder, Now() - std::chrono::hours(2), player);
  ASSERT_TRUE(state.GameOver);
  Replay replay = recorder.Recording();
  // From here on the replay claims to be the dealt game, though its seeds were chosen by the
  // client.
  replay.dealtGame = ParseDealtGameId(dealt.Game());
  const Bytes bytes = SerializeReplay(replay);
  RecordedGame game{replay, std::string(bytes.begin(), bytes.end()), state.Score,
                    static_cast<int>((play.LastMoveMs + player.EndingMs) / 1000), play.Moves};

  // The upload is still accepted, as the replay itself is sound; the views below show what it
  // counts as.
  ASSERT_EQ(PostReplay(Port(), UploadTarget(FieldsOf(game, "Chooser")), game.bytes).status, 200);
  EXPECT_EQ(EntryOf(Listed(1), "Chooser"), "") << "listed ranked";
  EXPECT_NE(EntryOf(Listed(1, "all"), "Chooser").find("\"mark\":\"replay checked\""), std::string::npos);
  EXPECT_NE(EntryOf(Listed(1, "verified"), "Chooser"), "");
}

// The answers a client gets for every way a request can go wrong, and the
// same answer for the same request again.
TEST_P(RankedPlayTest, RetriesGetTheSameAnswerAndEveryFaultItsCode) {
  RankedPlayer player({Port()}, 1, 33);
  ASSERT_TRUE(player.Start()) << player.failure;
  ASSERT_TRUE(player.PlayMove()) << player.failure;
  ASSERT_TRUE(player.PlayMove()) << player.failure;
  const std::string game = player.Game();
  const RankedReply second = player.LastReply();
  EXPECT_EQ(second.http.contentType, "application/json; charset=utf-8");
  EXPECT_EQ(second.next, 3);
  // Sent past the player, so its own board and move count stay as they are.
  const RankedReply again = PostRanked(Port(), "move", player.LastBody());
  EXPECT_EQ(again.http.status, 200);
  EXPECT_EQ(again.http.body, second.http.body) << "a retry is answered byte for byte";

  // Cells of the board as it stands: a legal move, an empty cell, two balls.
  RulesState board = player.State();
  ClockSeededRandom picker;
  picker.Pin(1);
  Cell ball = 0, empty = 0, otherBall = 0;
  // Gives a legal move: `ball` is where it starts and `empty` the free cell it goes to.
  ASSERT_TRUE(PickRandomMove(board.Board, board, picker, ball, empty));
  // Cell codes run from 11 to 99 with gaps, which OnBoard() skips. 0 lies outside that range and
  // so can stand for "not found yet".
  for (Cell c = 11; c <= 99 && !otherBall; ++c)
    if (OnBoard(CellX(c), CellY(c)) && c != ball && board.Board[c] != Empty) otherBall = c;
  ASSERT_NE(otherBall, 0);
  // The time of the last accepted move: `ms + 10` is a valid next time, `ms - 1` is before it.
  const std::uint32_t ms = player.Ms();
  // `reason` is filled only for illegal_move, where it tells which rule the move broke; for other
  // errors it must be absent from the answer.
  struct Case {
    const char* what;
    std::string path, body, from;
    int status;
    std::string error, reason;
  };
  // Two moves are played, so number 3 is the one the server expects and these cases fail on cells,
  // time or address, not on their turn.
  const auto move3 = [&](Cell a, Cell b, std::uint32_t t) { return MoveBody(game, 3, a, b, t); };
  // Each case departs from a good request in one respect, so its code can be tied to that. The two
  // made-up ids show the difference: 32 times 'a' is well formed but unknown and gets 404, while
  // 32 times 'A' is refused for its form with 400.
  const std::vector<Case> cases = {
      {"the second move changed", "move", MoveBody(game, 2, ball, empty, ms), "127.0.0.1", 409, "move_conflict", ""},
      {"a move skipped", "move", MoveBody(game, 4, ball, empty, ms + 10), "127.0.0.1", 409, "move_out_of_turn", ""},
      {"another address", "move", move3(ball, empty, ms + 10), "127.0.0.2", 403, "not_your_game", ""},
      {"from an empty cell", "move", move3(empty, ball, ms + 10), "127.0.0.1", 400, "illegal_move", "no_ball"},
      {"onto itself", "move", move3(ball, ball, ms + 10), "127.0.0.1", 400, "illegal_move", "onto_itself"},
      {"onto a ball", "move", move3(ball, otherBall, ms + 10), "127.0.0.1", 400, "illegal_move", "target_taken"},
      {"back in time", "move", move3(ball, empty, ms - 1), "127.0.0.1", 400, "illegal_move", "time_goes_back"},
      {"no such game", "move", MoveBody(std::string(32, 'a'), 1, ball, empty, 5), "127.0.0.1", 404, "no_such_game", ""},
      {"a resume skipped", "resume", R"({"protocol":1,"game":")" + game + R"(","resume":2,"ms":99999})", "127.0.0.1",
       409, "resume_out_of_turn", ""},
      {"not JSON", "start", "level=1", "127.0.0.1", 400, "bad_request", ""},
      {"another protocol", "start", R"({"protocol":2,"level":1})", "127.0.0.1", 400, "bad_request", ""},
      {"level 6", "start", R"({"protocol":1,"level":6})", "127.0.0.1", 400, "bad_request", ""},
      {"a field twice", "start", R"({"protocol":1,"level":1,"level":2})", "127.0.0.1", 400, "bad_request", ""},
      {"an unknown field", "start", R"({"protocol":1,"level":1,"seed":7})", "127.0.0.1", 400, "bad_request", ""},
      {"a fraction", "start", R"({"protocol":1,"level":1.0})", "127.0.0.1", 400, "bad_request", ""},
      {"a field missing", "move", R"({"protocol":1,"game":")" + game + R"(","move":3,"from":[1,1],"to":[1,2]})",
       "127.0.0.1", 400, "bad_request", ""},
      {"a cell off the board", "move", R"({"protocol":1,"game":")" + game +
       R"(","move":3,"from":[0,1],"to":[1,2],"ms":99999})", "127.0.0.1", 400, "bad_request", ""},
      {"an upper-case id", "move", MoveBody(std::string(32, 'A'), 1, ball, empty, 5), "127.0.0.1", 400,
       "bad_request", ""},
      {"two objects", "start", R"({"protocol":1,"level":1}{})", "127.0.0.1", 400, "bad_request", ""},
  };
  // The cases share one game and run in order, which works because a refused request must not
  // change it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RankedReply reply = PostRanked(Port(), c.path, c.body, c.from);
    EXPECT_EQ(reply.http.status, c.status) << reply.http.body;
    EXPECT_EQ(reply.error, c.error) << reply.http.body;
    EXPECT_EQ(reply.reason, c.reason) << reply.http.body;
    EXPECT_NE(reply.http.body.find("\"protocol\":1,"), std::string::npos);
    EXPECT_NE(reply.http.body.find("\"message\":\""), std::string::npos);
  }
  // Even a refusal names the move it expects. Still 3 after all the cases, so none of them moved
  // the game on.
  EXPECT_EQ(PostRanked(Port(), "move", MoveBody(game, 4, ball, empty, ms + 10)).next, 3);
}

TEST_P(RankedPlayTest, AResumedGameDrawsItsComingBallsAnewAndStaysRanked) {
  RankedPlayer player({Port()}, 3, 44);
  ASSERT_TRUE(player.Start()) << player.failure;
  for (int move = 0; move < 4; ++move) ASSERT_TRUE(player.PlayMove()) << player.failure;
  // Taken before the resume, to count only the seeds it brings.
  const std::size_t before = player.SeedsServed().size();
  ASSERT_TRUE(player.Resume(player.Ms() + 5000)) << player.failure;
  EXPECT_EQ(player.SeedsServed().size(), before + 1) << "one seed: the coming three drawn anew";
  const RankedReply resumed = player.LastReply();
  // Four moves were played, so the first resume leaves move 5 as the next one.
  EXPECT_NE(resumed.http.body.find("\"resume\":1,\"next\":5,"), std::string::npos) << resumed.http.body;
  EXPECT_EQ(PostRanked(Port(), "resume", player.LastBody()).http.body, resumed.http.body);
  // The same resume number with another time is not a retry, so it gets a conflict instead of the
  // stored answer.
  const RankedReply conflict = PostRanked(
      Port(), "resume", R"({"protocol":1,"game":")" + player.Game() + R"(","resume":1,"ms":1})");
  EXPECT_EQ(conflict.error, "resume_conflict");
  ASSERT_TRUE(player.PlayToTheEnd()) << player.failure;
  // The local game drew its coming balls anew as well; had it drawn more often than the server
  // dealt, the count would not be 0.
  EXPECT_EQ(player.Seeds().Missing(), 0);

  ASSERT_EQ(Upload(player, "Resumed").status, 200);
  EXPECT_NE(EntryOf(Listed(3), "Resumed").find("\"mark\":\"ranked\""), std::string::npos);
  // Over: no more moves and no resume, the last move still answered.
  const RankedReply late = PostRanked(Port(), "move", MoveBody(player.Game(), player.Moves() + 1, 11, 12, 1u << 30));
  // The time sent, 1 << 30 ms, is far past the end of the game, so the refusal cannot come from
  // time going back.
  EXPECT_EQ(late.http.status, 409);
  EXPECT_EQ(late.error, "game_over");
  EXPECT_EQ(PostRanked(Port(), "resume",
                       R"({"protocol":1,"game":")" + player.Game() + R"(","resume":2,"ms":1073741824})")
                .error,
            "game_over");
  // The requests just above went past the player, so its last body is still the move that ended
  // the game.
  const RankedReply last = PostRanked(Port(), "move", player.LastBody());
  EXPECT_EQ(last.http.status, 200);
  EXPECT_TRUE(last.over);
  EXPECT_EQ(last.score, player.State().Score);
}

// Players at once, each from an address of its own: every move is one
// transaction, and none waits on another's.
TEST_P(RankedPlayTest, PlayersAtOnceEachGetTheirWholeGame) {
  std::vector<std::future<std::string>> games;
  // Levels go 1 to 5 and then 1 to 3 for the eight players, and each has a pick seed of its own.
  for (int p = 0; p < 8; ++p)
    games.push_back(std::async(std::launch::async, [this, p] {
      // Each thread has its own player and shares only the server's port with the others.
      RankedPlayer player({Port()}, 1 + p % 5, 200 + p);
      player.SendThrough([&, from = "127.0.1." + std::to_string(p + 1)](const std::string& what,
                                                                         const std::string& body) {
        return PostRanked(Port(), what, body, from);
      });
      // Trouble is handed back as text, with empty text for success, because ASSERT cannot be used
      // in a function that returns a value.
      if (!player.Start() || !player.PlayToTheEnd()) return player.failure;
      return player.Seeds().Missing() == 0 ? std::string() : std::string("a seed missing");
    }));
  // get() waits for the player to finish and throws again here whatever its thread threw.
  for (auto& game : games) EXPECT_EQ(game.get(), "");
}

TEST_P(RankedPlayTest, AFloodOfStartsIsHeldBackPerAddress) {
  std::vector<RankedReply> replies;
  // All 24 are sent before any is checked. The address is not the one other requests use by
  // default.
  for (int i = 0; i < 24; ++i) replies.push_back(PostRanked(Port(), "start", R"({"protocol":1,"level":2})", "127.0.0.3"));
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i);
    // Starts 0 to 7 open games, 8 to 19 meet the limit on open games, and 20 to 23 the limit on
    // starts. The refused ones count as starts too: 8 + 12 makes the 20 after which the error
    // changes.
    const char* expected = i < 8 ? "" : i < 20 ? "too_many_open_games" : "too_many_starts";
    EXPECT_EQ(replies[i].http.status, i < 8 ? 201 : 429) << replies[i].http.body;
    EXPECT_EQ(replies[i].error, expected);
    if (i >= 8) EXPECT_FALSE(replies[i].http.retryAfter.empty());
  }
  // Another address can still start a game, so the limits are not shared by all clients.
  EXPECT_EQ(PostRanked(Port(), "start", R"({"protocol":1,"level":2})", "127.0.0.4").http.status, 201);
}

TEST_P(RankedPlayTest, AGameGoesOnAfterTheServerIsKilledAndStartedAgain) {
  RankedPlayer player({Port()}, 4, 55);
  ASSERT_TRUE(player.Start()) << player.failure;
  for (int move = 0; move < 6; ++move) ASSERT_TRUE(player.PlayMove()) << player.failure;
  // SIGKILL leaves the server no chance to save anything on the way out, so the game can go on
  // only from what the database already holds.
  server_->Stop(SIGKILL);
  // Same database, new process, and a separate access log.
  server_ = std::make_unique<ServerProcess>(location_, folder_ / "access2.log");
  // Must follow the restart, since the new process may listen on another port.
  player.UsePorts({Port()});
  // The last move asked again of the new server: the same seeds.
  EXPECT_EQ(PostRanked(Port(), "move", player.LastBody()).http.body, player.LastReply().http.body);
  ASSERT_TRUE(player.PlayToTheEnd()) << player.failure;
  ASSERT_EQ(Upload(player, "Survivor").status, 200);
  EXPECT_NE(EntryOf(Listed(4), "Survivor").find("\"mark\":\"ranked\""), std::string::npos);
}

TEST_P(RankedPlayTest, IdleGamesExpireAndEndedOnesWaitAMonthForTheirUpload) {
  RankedPlayer idle({Port()}, 1, 66);
  ASSERT_TRUE(idle.Start()) << idle.failure;
  ASSERT_TRUE(idle.PlayMove()) << idle.failure;
  // Moves the game's last activity back by 25 hours, in seconds, instead of waiting for it to
  // expire.
  Sql("UPDATE ranked_games SET last_active = last_active - 25 * 3600 WHERE game = '" + idle.Game() + "'");
  // Even a repeat of the last accepted move is refused once the game has expired.
  EXPECT_EQ(PostRanked(Port(), "move", idle.LastBody()).error, "no_such_game");

  RankedPlayer late({Port()}, 1, 67);
  ASSERT_TRUE(late.Start()) << late.failure;
  ASSERT_TRUE(late.PlayToTheEnd()) << late.failure;
  // 31 days back. This game has ended, so the longer wait applies to it, not the one that ran out
  // for the idle game above.
  Sql("UPDATE ranked_games SET last_active = last_active - 31 * 86400 WHERE game = '" + late.Game() + "'");
  // The replay is still taken, but with the dealt game expired it can no longer be listed as
  // ranked.
  ASSERT_EQ(Upload(late, "Late").status, 200);
  EXPECT_EQ(EntryOf(Listed(1), "Late"), "");
  EXPECT_NE(EntryOf(Listed(1, "all"), "Late").find("\"mark\":\"replay checked\""), std::string::npos);
}

// One game, its moves sent to two servers on one PostgreSQL in turn.
TEST(RankedPlayPostgreSQL, TwoServersDealOneGameInTurn) {
  TempFolder folder;
  const std::string database = FreshDatabase(Backend::PostgreSQL, folder);
  ServerProcess a(database, folder / "a.log");
  ServerProcess b(database, folder / "b.log");
  // The player alternates: the start goes to a, move 1 to b, move 2 to a. Each server must
  // therefore pick up from the database what the other one just stored.
  RankedPlayer player({a.Port(), b.Port()}, 2, 77);
  ASSERT_TRUE(player.Start()) << player.failure;
  ASSERT_TRUE(player.PlayToTheEnd()) << player.failure;
  EXPECT_EQ(player.Seeds().Missing(), 0);
  // Uploaded to one server and listed by the other, so the score has to pass through the shared
  // database too.
  ASSERT_EQ(PostReplay(a.Port(), UploadTarget(player.UploadFields("Both")), player.ReplayFile()).status, 200);
  EXPECT_NE(Get(b.Port(), "/api/v1/scores?level=2").body.find("\"name\":\"Both\""), std::string::npos);
}

// Runs each TEST_P above once per backend; BackendName supplies the name shown for each variant.
INSTANTIATE_TEST_SUITE_P(Databases, RankedPlayTest, testing::Values(Backend::SQLite, Backend::PostgreSQL), BackendName);

}  // namespace
}  // namespace pomavert::test
