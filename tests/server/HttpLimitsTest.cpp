// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Backends.h"
#include "Http.h"
#include "ServerProcess.h"

namespace pomavert::test {
namespace {

using Clock = std::chrono::steady_clock;

// Starts a real server process for each test with tight limits given as command-line options, then
// breaks those limits over raw sockets. Malformed or oversized requests must be answered with a
// fixed status, while a slow head or one connection too many must end with the server closing the
// socket. Each test also makes an ordinary /healthz request afterwards, since a refusal must not
// stop the server from answering others.
std::string Headers(int count, std::size_t valueBytes) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "X-Filler-" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
  return lines;
}

// The server is a local of the test body, so it is destroyed before folder_, which holds its
// database and access log.
class HttpLimitsTest : public testing::Test {
 protected:
  std::string Database() { return FreshDatabase(Backend::SQLite, folder_); }
  TempFolder folder_;
};

// Small limits, so each case shows the limit it breaks and not another.
TEST_F(HttpLimitsTest, RefusesMalformedAndOversizedHeadsAndKeepsAnswering) {
  ServerProcess server(Database(), folder_ / "access.log",
                       {"--max-headers", "10", "--max-header-bytes", "200", "--max-request-line", "300",
                        "--max-head-bytes", "1024", "--max-body-bytes", "100"});
  const std::string upload = UploadTarget(GameFields());
  // These two headers count towards the limits as well: with Headers(9, 1) a request has eleven
  // against the ten allowed.
  const std::string close = "Host: x\r\nConnection: close\r\n";
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  // Sizes are chosen so that one limit breaks at a time. Headers(8, 170) gives ten headers with
  // lines of 182 bytes, both allowed, but the head comes to 1,525 bytes against 1,024. The chunk
  // size 80 is hexadecimal, so 128 bytes meet a body limit of 100. The NUL is added as a
  // std::string of length one, because a string literal converted from a pointer would end at it.
  const Case cases[] = {
      {"eleven headers", "GET /healthz HTTP/1.1\r\n" + close + Headers(9, 1) + "\r\n", 431},
      {"a header line of 250 bytes", "GET /healthz HTTP/1.1\r\n" + close + Headers(1, 230) + "\r\n", 400},
      {"a request line of 400 bytes", "GET /healthz?x=" + std::string(380, 'x') + " HTTP/1.1\r\n" + close + "\r\n",
       414},
      {"a head of 1,500 bytes in allowed lines", "GET /healthz HTTP/1.1\r\n" + close + Headers(8, 170) + "\r\n",
       431},
      {"lines ended by a bare LF", "GET /healthz HTTP/1.1\nHost: x\nConnection: close\n\n", 400},
      {"a NUL in a header", "GET /healthz HTTP/1.1\r\n" + close + "X-Nul: a" + std::string(1, '\0') + "b\r\n\r\n",
       400},
      {"an absolute address", "GET http://example.org/healthz HTTP/1.1\r\n" + close + "\r\n", 400},
      {"two different Content-Lengths",
       "POST " + upload + " HTTP/1.1\r\n" + close + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
      {"Content-Length beside chunked",
       "POST " + upload + " HTTP/1.1\r\n" + close + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       400},
      {"a chunk size that is not hex",
       "POST " + upload + " HTTP/1.1\r\n" + close + "Transfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n", 400},
      {"chunks past the body limit",
       "POST " + upload + " HTTP/1.1\r\n" + close + "Transfer-Encoding: chunked\r\n\r\n80\r\n" + std::string(128, 'b') +
           "\r\n0\r\n\r\n",
       413},
      {"a body on a page that takes none", "GET /healthz HTTP/1.1\r\n" + close + "Content-Length: 5\r\n\r\nhello",
       413},
      {"HTTP/2 in an HTTP/1 head", "GET /healthz HTTP/2.0\r\n" + close + "\r\n", 400},
  };
  for (const Case& c : cases) {
    const auto started = Clock::now();
    EXPECT_EQ(StatusOf(RawExchange(server.Port(), c.request)), c.status) << c.what;
    // The right status is not enough: a refusal that came only after waiting for more input would
    // fail here.
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(3)) << c.what;
    EXPECT_EQ(Get(server.Port(), "/healthz").status, 200) << "after " << c.what;
  }
  // The limits are limits, not the usual: a head just within each is served.
  EXPECT_EQ(StatusOf(RawExchange(server.Port(), "GET /healthz HTTP/1.1\r\n" + close + Headers(4, 150) + "\r\n")),
            200);
}

TEST_F(HttpLimitsTest, CutsAHeadThatTricklesPastItsDeadline) {
  ServerProcess server(Database(), folder_ / "access.log", {"--head-timeout", "1"});
  // The head sent below never reaches its blank line, so the request stays incomplete however many
  // bytes arrive.
  const int slow = OpenConnection(server.Port());
  ASSERT_GE(slow, 0);
  const auto started = Clock::now();
  // A byte every 100 ms would keep a per-read timer from ever firing.
  std::string head = "GET /healthz HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(100, 's');
  bool cut = false;
  for (const char byte : head) {
    // MSG_NOSIGNAL makes a send to a closed connection return an error instead of raising SIGPIPE,
    // which would end the test process. At 100 ms a byte, the 140 bytes would take about 14
    // seconds, so a deadline of one second falls near the tenth.
    if (::send(slow, &byte, 1, MSG_NOSIGNAL) != 1 || ClosedByServer(slow, 100)) {
      cut = true;
      break;
    }
  }
  const auto lasted = Clock::now() - started;
  ::close(slow);
  EXPECT_TRUE(cut);
  // The clock starts after the connection is open, when the server's timer may already be running,
  // hence 100 ms of slack below the full second.
  EXPECT_GE(lasted, std::chrono::milliseconds(900));
  EXPECT_LT(lasted, std::chrono::seconds(3));
  EXPECT_EQ(Get(server.Port(), "/healthz").status, 200);
}

TEST_F(HttpLimitsTest, AnAddressMayHoldOnlyItsShareOfConnections) {
  ServerProcess server(Database(), folder_ / "access.log", {"--connections-per-address", "3"});
  std::vector<int> held;
  for (int i = 0; i < 3; ++i) held.push_back(OpenConnection(server.Port()));
  for (const int socket : held) ASSERT_GE(socket, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // all three accepted before the fourth

  const int fourth = OpenConnection(server.Port());
  ASSERT_GE(fourth, 0);  // the system accepts; the server closes it at once
  EXPECT_TRUE(ClosedByServer(fourth, 2000));
  ::close(fourth);
  // The three connections are still held here, so this answer shows that the count is kept per
  // address and not for the whole server.
  EXPECT_EQ(StatusOf(RawExchange(server.Port(), "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
                                 "127.0.0.2")),
            200);

  ::close(held.back());  // one given back: that address is served again
  held.pop_back();
  // Gives the server time to notice the close. The next request then takes the third place beside
  // the two still held.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(StatusOf(RawExchange(server.Port(), "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")),
            200);
  for (const int socket : held) ::close(socket);
}

}  // namespace
}  // namespace pomavert::test
