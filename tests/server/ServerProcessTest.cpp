// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "Backends.h"
#include "Http.h"
#include "ServerProcess.h"

namespace pomavert::test {
namespace {

// Each test here starts a server of its own on a new SQLite database and talks to it over HTTP as
// a client would. The answers are judged by status and, where it matters, by body, content type or
// time taken; the log file shows what the server wrote about them. The server is a local of the
// test body, so it is gone before the fixture's folder, which holds both its database and its log.
class ServerProcessTest : public testing::Test {
 protected:
  std::string Database() { return FreshDatabase(Backend::SQLite, folder_); }
  TempFolder folder_;
};

TEST_F(ServerProcessTest, RefusesRequestsBeyondItsLimits) {
  ServerProcess server(Database(), folder_ / "access.log");
  const std::string upload = UploadTarget(GameFields());
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  // The first request must succeed: without a Content-Length the upload counts as having no body,
  // and its fields are all in the address. The others each break one rule and must get the status
  // for that rule, such as 413 for a body of 5,000 bytes where 1 KiB is allowed.
  const Case cases[] = {
      {"the game's upload without Content-Length",
       "POST " + upload + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                          "Connection: close\r\n\r\n",
       200},
      {"a body over 1 KiB",
       "POST " + upload + " HTTP/1.1\r\nHost: x\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n" +
           std::string(5000, 'x'),
       413},
      {"an address of 10,000 bytes",
       "GET /pomavert/toplist.asp?level=1&x=" + std::string(10'000, 'x') + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 414},
      {"a header line of 10,000 bytes",
       "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\nX-Long: " + std::string(10'000, 'x') + "\r\n\r\n", 400},
      {"an unknown page", "GET /pomavert/admin.asp HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 404},
      {"an upload by GET", "GET " + upload + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 404},
      {"not HTTP", "HELLO\r\n\r\n", 400},
  };
  for (const Case& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(StatusOf(RawExchange(server.Port(), c.request)), c.status) << c.what;
    // The right status is not enough: an answer that comes only after a long wait for more input
    // fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << c.what;
  }
  // The same process must still serve others after all the refusals.
  EXPECT_EQ(Get(server.Port(), "/healthz").status, 200);
}

TEST_F(ServerProcessTest, ListRequestsAreChecked) {
  ServerProcess server(Database(), folder_ / "access.log");
  struct Case {
    const char* target;
    int status;
  };
  // The accepted values sit on the edge of their ranges: level 6 passes and 7 does not, page 10000
  // passes and 10001 does not. Leaving parameters out is allowed, but giving one twice or sending
  // a broken escape is refused.
  for (const Case c : {Case{"/pomavert/toplist.asp", 200}, Case{"/pomavert/toplist.asp?level=6&period=week", 200},
                       Case{"/api/v1/scores?level=5&period=day&page=10000", 200},
                       Case{"/pomavert/toplist.asp?level=0", 400}, Case{"/pomavert/toplist.asp?level=7", 400},
                       Case{"/pomavert/toplist.asp?level=x", 400}, Case{"/api/v1/scores?period=year", 400},
                       Case{"/api/v1/scores?page=0", 400}, Case{"/api/v1/scores?page=10001", 400},
                       Case{"/api/v1/scores?level=1&level=2", 400}, Case{"/api/v1/scores?level=%", 400}}) {
    const Reply reply = Get(server.Port(), c.target);
    EXPECT_EQ(reply.status, c.status) << c.target << " " << reply.body;
    if (c.status == 200) {
      EXPECT_TRUE(reply.contentType.starts_with(std::string(c.target).starts_with("/api") ? "application/json"
                                                                                         : "text/html"));
    }
  }
}

TEST_F(ServerProcessTest, LimitsTheUploadsOfOneClient) {
  // This list replaces the constructor's default arguments, which would switch the upload limit
  // off. The burst of 3 covers the scores 100, 101 and 102, so the upload of 200 is the first one
  // over it.
  ServerProcess server(Database(), folder_ / "access.log", {"--uploads-per-minute", "60", "--upload-burst", "3"});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Post(server.Port(), UploadTarget(GameFields("Ann", 100 + i))).status, 200);
  const Reply refused = Post(server.Port(), UploadTarget(GameFields("Ann", 200)));
  EXPECT_EQ(refused.status, 429);
  EXPECT_FALSE(refused.retryAfter.empty());
  // A refused upload must leave no row. The list is asked for with show=all because uploads
  // without a replay are not in the verified list.
  EXPECT_EQ(Get(server.Port(), "/api/v1/scores?show=all").body.find("\"score\":200"), std::string::npos);
  EXPECT_EQ(Get(server.Port(), "/pomavert/toplist.asp").status, 200);  // reading is not limited
}

TEST_F(ServerProcessTest, StopsCleanlyOnSigtermAndLogsEveryRequest) {
  ServerProcess server(Database(), folder_ / "access.log");
  ASSERT_EQ(Post(server.Port(), UploadTarget(GameFields())).status, 200);
  ASSERT_EQ(Get(server.Port(), "/healthz").status, 200);
  const auto started = std::chrono::steady_clock::now();
  // A process ended by the signal itself would give 128 + 15 = 143, so 0 shows that the server
  // caught SIGTERM and exited by its own choice.
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));

  // Stop has waited for the process to end, so the log can be read at once, with no wait for the
  // server's log thread.
  const std::string log = ReadText(folder_ / "access.log");
  EXPECT_NE(log.find("\"POST /pomavert/upload.asp?level=1&playername=Ann&"), std::string::npos) << log;
  // The player's address is logged as a dash, never as it was sent.
  EXPECT_NE(log.find("&address=-\" 200 "), std::string::npos) << log;
  EXPECT_NE(log.find("\"GET /healthz\" 200 "), std::string::npos) << log;
  EXPECT_TRUE(log.ends_with("pomavert-scores: stopped\n")) << log;
}

TEST_F(ServerProcessTest, WillNotStartOnAFolderItCannotWrite) {
  EXPECT_THROW(ServerProcess((std::string) "sqlite:" + (folder_ / "no/such/folder/s.sqlite").string(),
                             folder_ / "access.log"),
               std::runtime_error);
}

}  // namespace
}  // namespace pomavert::test
