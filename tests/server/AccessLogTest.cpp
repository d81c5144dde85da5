// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The access log never holds up an answer: a reader of the log that stops
// reading costs lines of the log, counted in /metrics, and nothing else.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

#include "server/http/HttpServer.h"
#include "server/http/LogQueue.h"
#include "server/service/Service.h"
#include "Http.h"
#include "TempFolder.h"

namespace pomavert::test {
namespace {

using namespace server;

// The number after `name ` on its line of a /metrics page; -1 when missing.
long long Sample(const std::string& page, const std::string& name) {
  const auto at = page.find("\n" + name + " ");
  return at == std::string::npos ? -1 : std::stoll(page.substr(at + name.size() + 2));
}

TEST(AccessLog, AnswersGoOnWhileTheLogsReaderStopsReading) {
  signal(SIGPIPE, SIG_IGN);  // the pipe's reader goes away at the end
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  fcntl(pipeEnds[1], F_SETPIPE_SZ, 4096);  // a few dozen lines fill it
  {
    LogQueue log(pipeEnds[1], 64);
    TempFolder folder;
    ScoreStore store(OpenDatabase("sqlite:" + (folder / "scores.sqlite").string()));
    MemoryAllowance allowance(0, 1);
    Metrics metrics;
    ListVersion lists(store.CurrentVersion(), 0);
    ScoreService service(store, allowance, metrics, lists, {{}, {*AddressRange::Read("127.0.0.0/8")}, false, &log});
    HttpServer http(service, HttpLimits{}, 2);
    const int port = http.Listen("127.0.0.1", 0);
    std::thread serving([&] { http.Run(); });

    // Nobody reads the pipe: its few kilobytes and the queue's 64 lines
    // fill within the first hundred answers.
    for (int i = 0; i < 400; ++i) {
      const Reply reply = Get(port, i % 2 ? "/nothing" : "/api/v1/scores?level=1");
      ASSERT_EQ(reply.status, i % 2 ? 404 : 200) << "answer " << i;
    }
    const Reply page = Get(port, "/metrics");
    EXPECT_EQ(page.status, 200);
    EXPECT_GT(Sample(page.body, "pomavert_log_lines_dropped_total"), 200) << page.body;
    http.Stop();
    serving.join();
  }
  // The log's writer, still waiting on the pipe, learns that its reader
  // is gone and ends; its end of the pipe is left to the process's end.
  close(pipeEnds[0]);
}

}  // namespace
}  // namespace pomavert::test
