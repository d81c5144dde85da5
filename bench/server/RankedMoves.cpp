// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// scores_ranked_moves DATABASE FOLDER CONNECTIONS MOVES: starts dealt games in
// the score server's database for the client 127.0.0.1, as the start route
// does (without its caps), works out each game's seeds with the database's
// secret, plays it by random legal moves with the game's own turn functions,
// and writes the move requests to FOLDER/moves-N.txt, one body a line, for
// the wrk connection N (1..CONNECTIONS): whole games, in order, at least
// MOVES moves for each connection. The server then deals every move anew.
#include <cstdio>
#include <fstream>
#include <string>

#include "game/AutoPlay.h"
#include "game/Playback.h"
#include "game/RecordedPlay.h"
#include "game/ReplayFile.h"
#include "server/service/DealtSeeds.h"
#include "server/service/RankedGames.h"
#include "server/service/RankedRequests.h"

using namespace pomavert;
using namespace pomavert::server;

namespace {

std::string CellText(Cell c) { return "[" + std::to_string(CellX(c)) + "," + std::to_string(CellY(c)) + "]"; }

// One dealt game played through: the bodies of its moves.
int WriteGame(RankedGames& games, const RankedStore& store, ClockSeededRandom& picker, std::ofstream& out) {
  const auto now = static_cast<std::int64_t>(std::time(nullptr));
  const RankedAnswer started = games.Start(R"({"protocol":1,"level":1})", "127.0.0.1", now);
  const auto at = started.Body.find("\"game\":\"");
  if (started.Status != 201 || at == std::string::npos) throw std::runtime_error("no start: " + started.Body);
  const std::string id = started.Body.substr(at + 8, 32);
  DealtSeeds dealer(store.Secret(), *ParseGameId(id), 0);
  ReplayRecorder recorder(dealer);
  RulesState state;
  BeginRecordedGame(state, recorder, Now());
  int moves = 0;
  std::uint32_t ms = 0;
  Cell from = 0, to = 0;
  while (!state.GameOver && PickRandomMove(state.Board, state, picker, from, to)) {
    ms += 900;
    PlayRecordedMove(state, recorder, from, to, ms);
    out << "{\"protocol\":1,\"game\":\"" << id << "\",\"move\":" << ++moves << ",\"from\":" << CellText(from)
        << ",\"to\":" << CellText(to) << ",\"ms\":" << ms << "}\n";
  }
  return moves;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: scores_ranked_moves DATABASE FOLDER CONNECTIONS MOVES\n");
    return 2;
  }
  ScoreStore scores(OpenDatabase(argv[1]));
  RankedStore store(scores);
  RankedGames games(store, {1'000'000'000, 1'000'000'000});
  ClockSeededRandom picker;
  picker.Pin(2026);
  const int connections = std::stoi(argv[3]), wanted = std::stoi(argv[4]);
  int played = 0;
  for (int c = 1; c <= connections; ++c) {
    std::ofstream out(std::string(argv[2]) + "/moves-" + std::to_string(c) + ".txt");
    for (int moves = 0; moves < wanted; ++played) moves += WriteGame(games, store, picker, out);
  }
  std::printf("%d games\n", played);
  return 0;
}
