// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "Backends.h"
#include "Http.h"
#include "ServerProcess.h"

extern char** environ;

namespace pomavert::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What the other clients saw while the attack ran, and how many files
// (connections) the server held.
struct ProbeResults {
  int Answered = 0, Failed = 0;
  milliseconds Slowest{0};
  int MostFiles = 0;
};

// Asks for the health page and a list page every 100 ms from 127.0.0.2
// until `stop`; each answer may take up to 2 s before it counts as failed.
ProbeResults Probe(const ServerProcess& server, const std::atomic<bool>& stop) {
  ProbeResults results;
  const char* targets[] = {"/healthz", "/pomavert/toplist.asp?level=1"};
  for (int round = 0; !stop && round < 200; ++round) {
    const auto roundStarted = Clock::now();
    for (const char* target : targets) {
      const auto started = Clock::now();
      const int status = StatusOf(RawExchange(server.Port(),
                                              std::string("GET ") + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
                                              "127.0.0.2", 2000));
      results.Slowest = std::max(results.Slowest, std::chrono::duration_cast<milliseconds>(Clock::now() - started));
      ++(status == 200 ? results.Answered : results.Failed);
    }
    results.MostFiles = std::max(results.MostFiles, server.OpenFiles());
    std::this_thread::sleep_until(roundStarted + milliseconds(100));
  }
  return results;
}

// The connections the server cut at a deadline, from its /metrics page.
long DeadlineCuts(int port) {
  const std::string page = RawExchange(port, "GET /metrics HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  long cuts = 0;
  for (const char* reason : {"head_deadline", "body_deadline", "write_deadline"}) {
    const std::string name = std::string("pomavert_connections_cut_total{reason=\"") + reason + "\"} ";
    if (const auto at = page.find(name); at != std::string::npos) cuts += std::stol(page.substr(at + name.size()));
  }
  return cuts;
}

// Runs slowhttptest to its end.
void RunSlowHttpTest(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"slowhttptest", "-v", "0"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "slowhttptest", &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) throw std::runtime_error("cannot run slowhttptest (apt-get install slowhttptest)");
  int status = 0;
  waitpid(pid, &status, 0);
}

struct Attack {
  const char* name;
  std::vector<std::string> arguments;  // beside -u URL
  const char* target;
};

// 500 connections from one address, made at up to 250 a second, for at most
// 10 s (slowhttptest ends sooner once the server has closed them all);
// the server holds them all (no per-address cap here), so only its
// deadlines and its event loop stand between them and everyone else.
class SlowClientTest : public testing::TestWithParam<Attack> {
 protected:
  TempFolder folder_;
};

TEST_P(SlowClientTest, OthersAreAnsweredWithinASecondAndTheSlowAreCut) {
  const Attack& attack = GetParam();
  ServerProcess server(FreshDatabase(Backend::SQLite, folder_), folder_ / "access.log",
                       {"--connections-per-address", "1000", "--head-timeout", "2", "--body-timeout", "2",
                        "--write-timeout", "2", "--uploads-per-minute", "0"});
  for (int i = 0; i < 60; ++i) Post(server.Port(), UploadTarget(GameFields("P" + std::to_string(i), i)));

  std::atomic<bool> stop = false;
  ProbeResults results;
  std::thread probe([&] { results = Probe(server, stop); });
  std::vector<std::string> arguments = {"-c", "500", "-r", "250", "-l", "10", "-u", server.Address() + attack.target};
  arguments.insert(arguments.end(), attack.arguments.begin(), attack.arguments.end());
  try {
    RunSlowHttpTest(arguments);
  } catch (...) {
    stop = true;
    probe.join();
    throw;
  }
  stop = true;
  probe.join();

  EXPECT_EQ(results.Failed, 0);
  EXPECT_GE(results.Answered, 40);  // the probe ran all along
  EXPECT_LT(results.Slowest, milliseconds(1000));
  // Hundreds held at once: the attack reached the server (on a busy machine
  // slowhttptest opens them more slowly than asked, and the first are cut
  // before the last are made).
  EXPECT_GE(results.MostFiles, 150) << "the attack did not reach the server";
  EXPECT_GE(DeadlineCuts(server.Port()), 400) << "the slow connections were not cut";
  EXPECT_EQ(Get(server.Port(), "/healthz").status, 200);
}

std::string AttackName(const testing::TestParamInfo<Attack>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Modes, SlowClientTest,
    testing::Values(
        // A header line every second: each connection's head never ends.
        Attack{"SlowHeaders", {"-H", "-i", "1", "-x", "8"}, "/pomavert/toplist.asp?level=1"},
        // An upload whose 1,000-byte body comes a few bytes a second.
        Attack{"SlowBody", {"-B", "-i", "1", "-x", "8", "-s", "1000"}, "/pomavert/upload.asp?level=1"},
        // List pages asked for three at a time and read 4 bytes a second
        // through a tiny receive window.
        Attack{"SlowRead", {"-X", "-k", "3", "-n", "1", "-w", "16", "-y", "32", "-z", "4"},
               "/pomavert/toplist.asp?level=1"}),
    AttackName);

}  // namespace
}  // namespace pomavert::test
