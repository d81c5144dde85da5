// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pomavert-scores: the score server. It takes the high scores the game
// uploads and shows the online lists.
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "server/storage/Admin.h"
#include "server/http/HttpServer.h"
#include "server/service/Options.h"
#include "server/service/Service.h"

using namespace pomavert::server;

namespace {

std::string Url(const Options& options, int port) {
  const bool v6 = options.Host.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + options.Host + "]" : options.Host) + ":" + std::to_string(port);
}

// Every open connection is a file: the soft limit (often 1024) is raised to
// the hard one so the connection limit, not the file limit, is what bites.
void AllowAllTheFilesWeMay() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
}

// --check: the options were good; can the database be reached? Nothing is
// changed in it.
int CheckDatabase(const std::string& location) {
  std::string described;
  try {
    const auto database = OpenDatabase(location);
    database->Connect()->Run("SELECT 1");
    described = database->Described();
  } catch (const StoreError& error) {
    std::fprintf(stderr, "pomavert-scores: %s\n", error.what());
    return 1;
  }
  std::printf("pomavert-scores: the options are good and %s answers\n", described.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "admin") return RunAdmin(std::vector<std::string>(argv + 2, argv + argc));
  const OptionsCheck check = ReadOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (check.UsageAsked) {
    std::fputs(kUsage.c_str(), stdout);
    return 0;
  }
  if (!check.Accepted) {
    std::fprintf(stderr, "pomavert-scores: %s\n%s", check.Error.c_str(), kUsage.c_str());
    return 2;
  }
  const Options& options = *check.Accepted;
  if (options.CheckOnly) return CheckDatabase(options.Database);

  // SIGTERM and SIGINT are taken by one thread of their own, made before
  // any other, so no request is cut off by them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);
  setvbuf(stdout, nullptr, _IOLBF, 0);
  AllowAllTheFilesWeMay();

  std::unique_ptr<ScoreStore> store;
  std::string described;
  bool shared = false;
  try {
    auto database = OpenDatabase(options.Database);
    described = database->Described();
    shared = database->Shared();
    store = std::make_unique<ScoreStore>(std::move(database));
  } catch (const StoreError& error) {
    std::fprintf(stderr, "pomavert-scores: %s\n", error.what());
    return 1;
  }
  // Servers sharing a PostgreSQL database share each client's allowance.
  std::unique_ptr<UploadAllowance> uploads;
  if (shared)
    uploads = std::make_unique<DatabaseAllowance>(*store, options.UploadsPerMinute, options.UploadBurst);
  else
    uploads = std::make_unique<MemoryAllowance>(options.UploadsPerMinute, options.UploadBurst);
  Metrics metrics;
  std::unique_ptr<ListVersion> lists;
  try {
    lists = std::make_unique<ListVersion>(store->CurrentVersion(), std::time(nullptr));
  } catch (const StoreError& error) {
    std::fprintf(stderr, "pomavert-scores: %s\n", error.what());
    return 1;
  }
  ListVersionWatcher watcher(*store, *lists);
  // The access log on standard output, written by a thread of its own.
  LogQueue accessLog(STDOUT_FILENO);
  ScoreService service(*store, *uploads, metrics, *lists,
                       {options.TrustedProxies, options.MetricsFrom, options.RequireReplay, &accessLog});
  HttpServer http(service, options.Limits, options.Threads);
  int port = 0;
  try {
    port = http.Listen(options.Host, options.Port);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pomavert-scores: cannot listen on %s: %s\n", Url(options, options.Port).c_str(),
                 error.what());
    return 1;
  }
  std::printf("pomavert-scores: listening on %s, scores in %s\n", Url(options, port).c_str(),
              described.c_str());

  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    http.Stop();  // stops accepting; the requests in flight are answered
  });
  stopper.detach();  // it ends with the process
  http.Run();
  accessLog.Close();  // every request's line before the last one
  std::printf("pomavert-scores: stopped\n");
  return 0;
}
