// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <optional>

#include "FakeRankedServer.h"
#include "TestServer.h"
#include "scores/RankedClient.h"

namespace pomavert {
namespace {

using test::FakeRankedServer;
using test::TestServer;

// Checks the client's side of ranked play from the inside out: first the functions that read
// answers and build request bodies, on plain text, then RankedClient over a transport. Depending
// on the test, the other end is a FakeRankedServer that plays by the rules, a TestServer that
// drops or ignores requests, or a LosingTransport without any network. Answers arrive through a
// callback run by Qt's event loop, so a test stores the answer in an optional and runs the loop
// with WaitFor before it looks. The id below is the game that answers have to name exactly.
const std::string kGame = "0123456789abcdef0123456789abcdef";

// `extra` supplies the move and the seeds, without a trailing comma, so that a case can spoil or
// omit just those. The fixed "next" of 4 makes the answer fit move 3.
std::string DealBody(const std::string& extra) {
  return R"({"protocol":1,"game":")" + kGame + R"(","next":4,"over":false,"score":12,)" + extra + "}";
}

TEST(RankedAnswers, AWellFormedMoveAnswerGivesEverySeedInOrder) {
  // The seeds include both ends of the 32-bit range, 0 and 4294967295, and are not sorted, so a
  // lost bit or a changed order shows.
  const RankedAnswer answer =
      ReadDealAnswer(200, DealBody(R"("move":3,"seeds":[0,4294967295,17])"), kGame, "move", 3);
  ASSERT_TRUE(answer.ok) << answer.failure;
  EXPECT_EQ(answer.seeds, (std::vector<std::uint32_t>{0u, 4294967295u, 17u}));
  EXPECT_EQ(answer.next, 4);
  EXPECT_EQ(answer.score, 12);
  EXPECT_FALSE(answer.over);
}

TEST(RankedAnswers, AnythingNotExactlyTheProtocolIsAFailure) {
  struct Case {
    const char* what;
    int status;
    std::string body;
  };
  // A status of 201 is right for a start but not for a move, the game id is compared with its
  // letter case, and 4294967296 is the first number that no longer fits a seed.
  const Case cases[] = {
      {"error status", 409, R"({"protocol":1,"error":"move_conflict","message":"No."})"},
      {"success status of a start", 201, DealBody(R"("move":3,"seeds":[])")},
      {"not JSON", 200, "<html>busy</html>"},
      {"a list, not an object", 200, "[1,2,3]"},
      {"empty", 200, ""},
      {"other protocol", 200, R"({"protocol":2,"game":")" + kGame + R"(","move":3,"next":4,"seeds":[],"over":false,"score":0})"},
      {"other game", 200, R"({"protocol":1,"game":"f123456789abcdef0123456789abcdef","move":3,"next":4,"seeds":[],"over":false,"score":0})"},
      {"upper-case game", 200, R"({"protocol":1,"game":"0123456789ABCDEF0123456789ABCDEF","move":3,"next":4,"seeds":[],"over":false,"score":0})"},
      {"other move", 200, DealBody(R"("move":2,"seeds":[])")},
      {"move missing", 200, DealBody(R"("seeds":[])")},
      {"negative seed", 200, DealBody(R"("move":3,"seeds":[-1])")},
      {"seed past 32 bits", 200, DealBody(R"("move":3,"seeds":[4294967296])")},
      {"fractional seed", 200, DealBody(R"("move":3,"seeds":[1.5])")},
      {"seed as text", 200, DealBody(R"("move":3,"seeds":["7"])")},
      {"seeds not a list", 200, DealBody(R"("move":3,"seeds":7)")},
      {"over as a number", 200, R"({"protocol":1,"game":")" + kGame + R"(","move":3,"next":4,"seeds":[],"over":0,"score":0})"},
      {"score as text", 200, R"({"protocol":1,"game":")" + kGame + R"(","move":3,"next":4,"seeds":[],"over":false,"score":"0"})"},
      {"next not after the move", 200, R"({"protocol":1,"game":")" + kGame + R"(","move":3,"next":3,"seeds":[],"over":false,"score":0})"},
  };
  for (const Case& c : cases) {
    const RankedAnswer answer = ReadDealAnswer(c.status, c.body, kGame, "move", 3);
    EXPECT_FALSE(answer.ok) << c.what;
    // A refusal must also say why, since the failure text is all that tells one from another.
    EXPECT_FALSE(answer.failure.empty()) << c.what;
  }
  // Uses the first case, so the error status has to stay at the top of the list.
  EXPECT_NE(ReadDealAnswer(409, cases[0].body, kGame, "move", 3).failure.find("move_conflict"), std::string::npos);
}

TEST(RankedAnswers, AStartMustBeANewGameOfTheLevelAsked) {
  const std::string good =
      R"({"protocol":1,"game":")" + kGame + R"(","level":5,"next":1,"seeds":[1,2,3,4],"over":false,"score":0})";
  const RankedAnswer answer = ReadStartAnswer(201, good, 5);
  ASSERT_TRUE(answer.ok) << answer.failure;
  EXPECT_EQ(answer.game, kGame);
  EXPECT_EQ(answer.seeds.size(), 4u);
  // The same body is refused when level 4 was asked for, and below when the status is 200 instead
  // of 201.
  EXPECT_FALSE(ReadStartAnswer(201, good, 4).ok);
  EXPECT_FALSE(ReadStartAnswer(200, good, 5).ok);
  std::string later = good;
  // The 8 characters are the whole "next":1; an answer that expects move 2 is not a new game.
  later.replace(later.find(R"("next":1)"), 8, R"("next":2)");
  EXPECT_FALSE(ReadStartAnswer(201, later, 5).ok);
}

TEST(RankedRequests, BodiesCarryCellsAsColumnAndRow) {
  const QJsonObject move = QJsonDocument::fromJson(QByteArray::fromStdString(
                                                       MoveBody(kGame, 7, MakeCell(2, 9), MakeCell(8, 1), 4294967295u)))
                               .object();
  EXPECT_EQ(move.value("protocol").toInt(), 1);
  EXPECT_EQ(move.value("game").toString().toStdString(), kGame);
  EXPECT_EQ(move.value("move").toInt(), 7);
  EXPECT_EQ(move.value("from").toArray(), (QJsonArray{2, 9}));
  EXPECT_EQ(move.value("to").toArray(), (QJsonArray{8, 1}));
  // Read as a 64-bit integer, because the largest 32-bit time does not fit an int.
  EXPECT_EQ(move.value("ms").toInteger(), 4294967295LL);
  const QJsonObject resume = QJsonDocument::fromJson(QByteArray::fromStdString(ResumeBody(kGame, 2, 900))).object();
  EXPECT_EQ(resume.value("resume").toInt(), 2);
  EXPECT_EQ(resume.value("ms").toInt(), 900);
  // Large numbers in the fields must still keep the body within 1,024 bytes.
  EXPECT_LE(MoveBody(kGame, 1 << 30, 99, 99, 4294967295u).size(), 1024u);
}

// Runs the event loop until `answer` is set, at most `limitMs`.
void WaitFor(const std::optional<RankedAnswer>& answer, int limitMs = 10000) {
  // Running out of time is not reported here, so callers must check that `answer` is set before
  // using it.
  QDeadlineTimer deadline(limitMs);
  while (!answer && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs the event loop for `ms`.
void Pump(int ms) {
  // Unlike WaitFor this has no early way out, which suits tests that something does not happen.
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::unique_ptr<RankedTransport> Transport() {
  std::string problem;
  auto transport = OpenRankedTransport(&problem);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_NE(transport, nullptr) << problem;
  return transport;
}

TEST(RankedClient, StartAndMoveGetTheSeedsTheServerDealt) {
  FakeRankedServer server;
  RankedClient client(Transport(), server.Address());
  std::optional<RankedAnswer> started;
  client.Start(1, [&](RankedAnswer a) { started = a; });
  WaitFor(started);
  ASSERT_TRUE(started && started->ok) << (started ? started->failure : "no answer");
  ASSERT_EQ(server.Games().size(), 1u);
  // A reference into the server's own map: the game's board and seeds change through it when the
  // move below is played.
  const auto& game = server.Games().begin()->second;
  EXPECT_EQ(started->game, server.Games().begin()->first);
  EXPECT_EQ(started->seeds, game.seeds);

  // Any legal move of the board the seeds made.
  Cell from = 0, to = 0;
  for (int x = 1; x <= 9 && !to; ++x)
    for (int y = 1; y <= 9 && !to; ++y) {
      const Cell n = MakeCell(x, y);
      // The first piece found that can be moved is kept. 0 means no cell chosen yet, which works
      // because columns and rows count from 1.
      if (!from && game.state.Board[n] != Empty && !IsFixed(game.state.Board[n])) from = n;
    }
  for (int x = 1; x <= 9 && !to; ++x)
    for (int y = 1; y <= 9 && !to; ++y)
      if (game.state.Board(x, y) == Empty) to = MakeCell(x, y);
  // Taken before the move is sent, so that the seeds from this index on are exactly those the move
  // drew.
  const std::size_t before = game.seeds.size();
  std::optional<RankedAnswer> moved;
  client.Move(started->game, 1, from, to, 1500, [&](RankedAnswer a) { moved = a; });
  WaitFor(moved);
  ASSERT_TRUE(moved && moved->ok) << (moved ? moved->failure : "no answer");
  EXPECT_EQ(moved->next, 2);
  EXPECT_EQ(moved->seeds, std::vector<std::uint32_t>(game.seeds.begin() + before, game.seeds.end()));
}

TEST(RankedClient, AnErrorAnswerIsAFailureWithTheServersCode) {
  FakeRankedServer server;
  RankedClient client(Transport(), server.Address());
  std::optional<RankedAnswer> moved;
  // The server has started no game, so this id is unknown to it.
  client.Move(kGame, 1, MakeCell(1, 1), MakeCell(2, 2), 0, [&](RankedAnswer a) { moved = a; });
  WaitFor(moved);
  ASSERT_TRUE(moved);
  EXPECT_FALSE(moved->ok);
  EXPECT_NE(moved->failure.find("no_such_game"), std::string::npos) << moved->failure;
  // An error answer is still an answer: it is not asked for again, unlike one that was lost.
  EXPECT_EQ(server.Requests().size(), 1u);
}

// A transport whose every request is lost on the way, as a dropped
// connection loses it; it records what was posted.
class LosingTransport : public RankedTransport {
 public:
  // Keeps a reference, so the list must outlive the transport; the test declares it before the
  // client for that reason.
  explicit LosingTransport(std::vector<std::string>& posted) : posted_(posted) {}
  void Post(const std::string& address, const std::string& body, std::chrono::milliseconds,
            std::function<void(PostReply)> done) override {
    // Address and body are joined, so comparing two entries compares both at once.
    posted_.push_back(address + " " + body);
    // The loss is reported from the event loop, after Post has returned, as a network would. The
    // lambda holds its own copy of `done`, because the parameter is gone by then.
    QTimer::singleShot(0, [done] { done(PostReply{false, 0, {}, "connection closed"}); });
  }

 private:
  std::vector<std::string>& posted_;
};

// A lost answer of a move or a resume is asked for once more with the very
// same body; a start never, as it would open a second game.
TEST(RankedClient, ALostAnswerIsAskedForOnceMoreExceptForAStart) {
  struct Case {
    const char* what;
    std::function<void(RankedClient&, RankedClient::Done)> ask;
    std::size_t posts;
  };
  // The last number is how many posts are expected: the first try plus one repeat, or the first
  // try alone.
  const Case cases[] = {
      {"move", [](RankedClient& c, RankedClient::Done d) { c.Move(kGame, 4, 11, 22, 10, d); }, 2},
      {"resume", [](RankedClient& c, RankedClient::Done d) { c.Resume(kGame, 1, 10, d); }, 2},
      {"start", [](RankedClient& c, RankedClient::Done d) { c.Start(2, d); }, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> posted;
    RankedClient client(std::make_unique<LosingTransport>(posted), "http://127.0.0.1:9");
    std::optional<RankedAnswer> answer;
    c.ask(client, [&](RankedAnswer a) { answer = a; });
    WaitFor(answer);
    ASSERT_TRUE(answer) << c.what;
    EXPECT_FALSE(answer->ok) << c.what;
    // Must stop the test on a mismatch, as front() and back() below need at least one entry.
    ASSERT_EQ(posted.size(), c.posts) << c.what;
    EXPECT_EQ(posted.front(), posted.back()) << c.what;
    EXPECT_EQ(posted.front().rfind("http://127.0.0.1:9/api/v1/ranked/", 0), 0u) << posted.front();
  }
}

// Over the network: the tries of a move all carry the same body, as JSON.
TEST(RankedClient, ADroppedConnectionIsTriedAgainWithTheSameBody) {
  TestServer server(200, 0, TestServer::Afterwards::CloseConnection);
  RankedClient client(Transport(), server.Address());
  std::optional<RankedAnswer> moved;
  client.Move(kGame, 4, MakeCell(1, 1), MakeCell(2, 2), 10, [&](RankedAnswer a) { moved = a; });
  WaitFor(moved);
  ASSERT_TRUE(moved);
  EXPECT_FALSE(moved->ok);
  // At least two rather than exactly two: here a real network layer lies below the client, and it
  // may send a request again on its own.
  ASSERT_GE(server.Requests().size(), 2u);
  for (const auto& request : server.Requests()) {
    // The body has to be identical because a server can recognise a repeat by it: FakeRankedServer
    // keeps its answers by request body, so a repeated move is answered without being played
    // twice.
    EXPECT_EQ(request.body, server.Requests()[0].body);
    EXPECT_EQ(request.line, "POST /api/v1/ranked/move HTTP/1.1");
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
  }
}

TEST(RankedClient, ASilentServerFailsWithinTheLimit) {
  TestServer server(200, 0, TestServer::Afterwards::NeverAnswer);
  // The limit is shortened to 300 ms, far below the 10 seconds WaitFor allows, so it is the client
  // that gives up and not the test.
  RankedClient client(Transport(), server.Address(), std::chrono::milliseconds(300));
  std::optional<RankedAnswer> started;
  QElapsedTimer clock;
  clock.start();
  client.Start(1, [&](RankedAnswer a) { started = a; });
  WaitFor(started);
  ASSERT_TRUE(started);
  EXPECT_FALSE(started->ok);
  // The lower bound shows that the client did wait, with 100 ms of slack for timers; the upper one
  // leaves room for a slow machine.
  EXPECT_GE(clock.elapsed(), 200);
  EXPECT_LT(clock.elapsed(), 2000);
}

// A game left while its move is out: the answer that never came calls no one.
TEST(RankedClient, AClientGoneWithARequestOutCallsNothing) {
  TestServer server(200, 0, TestServer::Afterwards::NeverAnswer);
  // Declared outside the block, so a callback that came after the client's end would still have a
  // valid variable to set.
  bool called = false;
  {
    RankedClient client(Transport(), server.Address());
    client.Move(kGame, 1, MakeCell(1, 1), MakeCell(2, 2), 0, [&](RankedAnswer) { called = true; });
    // Gives the request time to reach the server; the check after it proves that one really is out
    // when the client is destroyed.
    Pump(100);
    ASSERT_EQ(server.Requests().size(), 1u);
  }
  // Keeps the event loop running after the client is gone, so that a late callback would have its
  // chance to show.
  Pump(200);
  EXPECT_FALSE(called);
}

TEST(RankedClient, NoUsableServerFailsWithoutBlockingTheCaller) {
  for (const char* server : {"", "ftp://example.org", "not an address"}) {
    RankedClient client(Transport(), server);
    std::optional<RankedAnswer> started;
    client.Start(1, [&](RankedAnswer a) { started = a; });
    // The failure must not arrive inside Start, or the caller's callback would run before its own
    // call has returned. Only the event loop may deliver it.
    EXPECT_FALSE(started) << "answered inside the call: " << server;
    WaitFor(started);
    ASSERT_TRUE(started) << server;
    EXPECT_FALSE(started->ok) << server;
  }
}

}  // namespace
}  // namespace pomavert
