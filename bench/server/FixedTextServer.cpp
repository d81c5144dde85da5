// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pomavert-scores' own HTTP layer with its default limits (but for the
// per-address cap, lifted as in the benchmark's servers), answering every
// request with a fixed text: the floor that storage and rendering are
// measured against. It answers on the network thread, as the score server
// answers a list it holds in memory; with --on-workers, every request takes
// the trip to a worker and back, as the score server's database work does.
#include <cstdio>
#include <cstring>

#include "server/http/HttpServer.h"

using namespace pomavert::server;

namespace {

class FixedText : public HttpRoutes {
 public:
  explicit FixedText(bool onWorkers) : onWorkers_(onWorkers) {}
  std::size_t BodyLimit(const HttpRequest&) const override { return 1024; }
  static HttpAnswer Answer() {
    HttpAnswer answer;
    answer.Body = "Stored.\n";
    return answer;
  }
  Handling Take(HttpRequest) override {
    if (onWorkers_) return Work(Answer);
    return Answer();
  }
  void Refused(const HttpRequest&, HttpAnswer&) override {}
  bool Uncapped(const std::string&) const override { return false; }
  void ConnectionCut(Cut) override {}
  void ConnectionsOpen(std::size_t) override {}

 private:
  bool onWorkers_;
};

}  // namespace

int main(int argc, char** argv) {
  FixedText routes(argc > 1 && std::strcmp(argv[1], "--on-workers") == 0);
  HttpLimits limits;
  limits.ConnectionsPerAddress = 100'000;  // wrk and the attacker all come from 127.0.0.1
  HttpServer http(routes, limits, 16);
  const int port = http.Listen("127.0.0.1", 0);
  std::printf("listening on http://127.0.0.1:%d\n", port);
  std::fflush(stdout);
  http.Run();
  return 0;
}
