// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' ranked play server as a program, for trying the real game by
// hand or under a virtual display: it prints its address and deals seeds
// until it is stopped.
//   fake_ranked_server [--silent-after MOVES]
// With --silent-after it stops answering once that many moves were answered.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "FakeRankedServer.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int silentAfter = -1;
  if (argc == 3 && std::strcmp(argv[1], "--silent-after") == 0) silentAfter = std::atoi(argv[2]);
  pomavert::test::FakeRankedServer server;
  std::printf("%s\n", server.Address().c_str());
  std::fflush(stdout);
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    int moves = 0;
    for (const auto& request : server.Requests()) moves += request.path == "/api/v1/ranked/move";
    if (silentAfter >= 0 && moves >= silentAfter) server.FallSilent();
  });
  watch.start(5);
  return app.exec();
}
