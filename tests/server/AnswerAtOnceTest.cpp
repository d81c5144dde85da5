// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the server answers on its network thread, without a worker: the lists
// it holds in memory, and nothing that must ask the database.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/http/HttpServer.h"
#include "server/storage/ListVersion.h"
#include "server/service/Service.h"
#include "Http.h"
#include "TempFolder.h"

namespace pomavert::test {
namespace {

using namespace server;

// Checks which requests the score service can answer straight away and which it hands to a worker.
// Most tests call the service directly with hand-made requests: Take, through AtOnce, shows what
// is ready now, while Answer carries a request through and leaves the list it read in memory for
// later calls. The order of these calls therefore matters. The last test puts a real HttpServer in
// front of routes that block their workers, and checks that an immediate answer still gets out.
HttpRequest Request(const std::string& method, const std::string& target, std::vector<HttpHeader> headers = {}) {
  HttpRequest request;
  request.Method = method;
  request.Target = target;
  request.Peer = "192.0.2.7";
  request.Headers = std::move(headers);
  return request;
}

// The answer the service gives on the network thread; nothing when it hands
// the request to a worker.
std::optional<HttpAnswer> AtOnce(ScoreService& service, const HttpRequest& request) {
  // Take returns either a finished answer or work for a worker. Work is dropped here without being
  // run, so asking about an upload does not store it.
  auto handling = service.Take(request);
  if (auto* answer = std::get_if<HttpAnswer>(&handling)) return std::move(*answer);
  return std::nullopt;
}

std::string HeaderOf(const HttpAnswer& answer, const std::string& name) {
  for (const HttpHeader& header : answer.Headers)
    if (header.Name == name) return header.Value;
  return "";
}

class AnswerAtOnceTest : public ::testing::Test {
 protected:
  // The service is built from the four members before it, and the list version from the store, so
  // the order of declaration below must stay as it is.
  AnswerAtOnceTest()
      : store_(OpenDatabase("sqlite:" + (folder_ / "scores.sqlite").string())),
        allowance_(0, 1),
        lists_(store_.CurrentVersion(), 0),
        service_(store_, allowance_, metrics_, lists_, {}) {}

  HttpAnswer Upload(const std::string& name, int score) {
    return service_.Answer(Request("POST", UploadTarget(GameFields(name, score))));
  }

  TempFolder folder_;
  ScoreStore store_;
  MemoryAllowance allowance_;
  Metrics metrics_;
  ListVersion lists_;
  ScoreService service_;
};

TEST_F(AnswerAtOnceTest, ListsReadSinceTheLastChangeAreAnsweredWithoutTheDatabase) {
  ASSERT_EQ(Upload("Ann", 100).Status, 200);
  const HttpRequest page = Request("GET", "/pomavert/toplist.asp?level=1&show=all");
  const HttpRequest german = Request("GET", page.Target, {{"Accept-Language", "de"}});
  const HttpRequest json = Request("GET", "/api/v1/scores?level=1&show=all");
  // Must come before the first Answer for this level, which would put the list in memory.
  EXPECT_FALSE(AtOnce(service_, page)) << "never read: a worker must ask the database";

  const HttpAnswer read = service_.Answer(page);
  ASSERT_EQ(read.Status, 200);
  const auto atOnce = AtOnce(service_, page);
  ASSERT_TRUE(atOnce);
  EXPECT_EQ(atOnce->Body, read.Body);
  for (const char* name : {"ETag", "Last-Modified", "Content-Security-Policy", "Vary"})
    EXPECT_EQ(HeaderOf(*atOnce, name), HeaderOf(read, name)) << name;
  // The list read serves every language and the JSON, drawn on the spot.
  const auto germanAtOnce = AtOnce(service_, german);
  // In each pair AtOnce is asked before Answer, so the German page and the JSON can only come from
  // the list that the English page read.
  ASSERT_TRUE(germanAtOnce);
  EXPECT_EQ(germanAtOnce->Body, service_.Answer(german).Body);
  EXPECT_NE(germanAtOnce->Body.find("<html lang=\"de\">"), std::string::npos);
  const auto jsonAtOnce = AtOnce(service_, json);
  ASSERT_TRUE(jsonAtOnce);
  EXPECT_EQ(jsonAtOnce->Body, service_.Answer(json).Body);
  EXPECT_NE(jsonAtOnce->Body.find("\"Ann\""), std::string::npos);
  // The same page asked for with its own ETag: the 304 too is settled without a worker.
  const auto again = AtOnce(service_, 
      Request("GET", page.Target, {{"If-None-Match", HeaderOf(read, "ETag")}}));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Status, 304);

  // An upload changes the lists: the next page is read again, with it.
  ASSERT_EQ(Upload("Bob", 200).Status, 200);
  // The list in memory is older than Bob's upload, so it may not be served again until Answer has
  // read a new one.
  EXPECT_FALSE(AtOnce(service_, page));
  EXPECT_NE(service_.Answer(page).Body.find(">Bob<"), std::string::npos);
}

TEST_F(AnswerAtOnceTest, WhatAsksTheDatabaseWaitsForAWorker) {
  ASSERT_EQ(Upload("Ann", 100).Status, 200);
  for (const HttpRequest& request :
       {Request("POST", UploadTarget(GameFields("Bob", 200))), Request("GET", "/healthz"),
        Request("GET", "/api/v1/replays/1"), Request("GET", "/pomavert/replay.asp?id=1"),
        Request("GET", "/pomavert/replay.pomavert-replay?id=1")})
    EXPECT_FALSE(AtOnce(service_, request)) << request.Method << " " << request.Target;
  // Only Ann may be listed: the POST above went through Take, and its work was never run.
  EXPECT_EQ(service_.Answer(Request("GET", "/api/v1/scores?level=1&show=all")).Body.find("Bob"), std::string::npos)
      << "the upload was only looked at, not taken";
  // Both errors can be told from the request alone, so no worker is needed to refuse them.
  for (const auto& [target, status] : {std::pair{"/pomavert/toplist.asp?level=9", 400}, {"/nothing", 404}}) {
    const auto answer = AtOnce(service_, Request("GET", target));
    ASSERT_TRUE(answer) << target;
    EXPECT_EQ(answer->Status, status) << target;
  }
}

// Routes whose workers are all held: what the routes answer at once still
// comes back.
class HeldWorkers : public HttpRoutes {
 public:
  std::size_t BodyLimit(const HttpRequest&) const override { return 0; }
  Handling Take(HttpRequest request) override {
    if (request.Path() == "/quick") {
      HttpAnswer answer;
      answer.Body = "at once";
      return answer;
    }
    // The work holds a pointer to these routes, so they must outlive the server that runs it; the
    // test declares them first for that reason.
    return Work([this] { return Held(); });
  }
  HttpAnswer Held() {
    std::unique_lock<std::mutex> guard(lock_);
    ++held_;
    // The test and the workers wait on the same condition variable for different things. Waking
    // just one thread could wake another worker and leave the test asleep.
    changed_.notify_all();
    // Waiting gives up the lock, which lets the second worker in and lets Release set the flag. A
    // worker that arrives after the release sees the flag and does not wait.
    changed_.wait(guard, [this] { return released_; });
    HttpAnswer answer;
    answer.Body = "from a worker";
    return answer;
  }
  void Refused(const HttpRequest&, HttpAnswer&) override {}
  bool Uncapped(const std::string&) const override { return false; }
  void ConnectionCut(Cut) override {}
  void ConnectionsOpen(std::size_t) override {}

  void WaitUntilHeld(int count) {
    std::unique_lock<std::mutex> guard(lock_);
    changed_.wait(guard, [&] { return held_ >= count; });
  }
  void Release() {
    std::lock_guard<std::mutex> guard(lock_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  int held_ = 0;
  bool released_ = false;
};

TEST(HttpServerAtOnce, AnswersWhatNeedsNoWorkerWhileEveryWorkerIsBusy) {
  HeldWorkers routes;
  HttpServer http(routes, HttpLimits{}, 2);
  // Port 0 lets the system choose a free port. Listening before the thread starts means the port
  // is known to the clients below.
  const int port = http.Listen("127.0.0.1", 0);
  std::thread serving([&] { http.Run(); });
  std::vector<std::thread> slow;
  // Sized before the threads start and never resized, since each thread writes through a reference
  // to its own element.
  std::vector<Reply> slowReplies(2);
  for (auto& reply : slowReplies) slow.emplace_back([&reply, port] { reply = Get(port, "/slow"); });
  // Without this wait a worker might still be free when the quick request comes, and the test
  // would pass without showing anything.
  routes.WaitUntilHeld(2);

  const Reply quick = Get(port, "/quick");
  EXPECT_EQ(quick.status, 200);
  EXPECT_EQ(quick.body, "at once");

  // The slow clients get their answers only after this, so it must come before they are joined.
  // The server is stopped last, which lets Run return and its thread be joined.
  routes.Release();
  for (auto& thread : slow) thread.join();
  for (const Reply& reply : slowReplies) EXPECT_EQ(reply.body, "from a worker");
  http.Stop();
  serving.join();
}

}  // namespace
}  // namespace pomavert::test
