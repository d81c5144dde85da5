// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pomavert-scores: the score server. It takes the high scores the game
// uploads and shows the online lists.
#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <thread>

#include "server/Options.h"
#include "server/Service.h"

using namespace pomavert::server;

namespace {

// Where the scores are, for the log; a PostgreSQL address may carry a password.
std::string DescribeDatabase(const std::string& location) {
  return location.starts_with("sqlite:") ? location : "PostgreSQL";
}

std::string Url(const Options& options, int port) {
  const bool v6 = options.Host.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + options.Host + "]" : options.Host) + ":" + std::to_string(port);
}

}  // namespace

int main(int argc, char** argv) {
  const OptionsCheck check = ReadOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (check.UsageAsked) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!check.Accepted) {
    std::fprintf(stderr, "pomavert-scores: %s\n%s", check.Error.c_str(), kUsage);
    return 2;
  }
  const Options& options = *check.Accepted;

  // SIGTERM and SIGINT are taken by one thread of their own, made before
  // any other, so no request is cut off by them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);
  setvbuf(stdout, nullptr, _IOLBF, 0);

  std::unique_ptr<ScoreStore> store;
  try {
    store = std::make_unique<ScoreStore>(OpenDatabase(options.Database));
  } catch (const StoreError& error) {
    std::fprintf(stderr, "pomavert-scores: %s\n", error.what());
    return 1;
  }
  RateLimiter uploads(options.UploadsPerMinute, options.UploadBurst);
  httplib::Server http;
  http.new_task_queue = [threads = options.Threads] { return new httplib::ThreadPool(threads); };
  ServeScores(http, *store, uploads, ServiceLimits{});

  const int port = options.Port == 0 ? http.bind_to_any_port(options.Host)
                                     : (http.bind_to_port(options.Host, options.Port) ? options.Port : -1);
  if (port <= 0) {
    std::fprintf(stderr, "pomavert-scores: cannot listen on %s\n", Url(options, options.Port).c_str());
    return 1;
  }
  std::printf("pomavert-scores: listening on %s, scores in %s\n", Url(options, port).c_str(),
              DescribeDatabase(options.Database).c_str());

  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http.stop();  // stops accepting; the requests in flight are answered
  });
  const bool served = http.listen_after_bind();
  if (!served) pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  std::printf("pomavert-scores: stopped\n");
  return served ? 0 : 1;
}
