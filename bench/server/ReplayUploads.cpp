// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes COUNT uploads with real replays for the verified upload benchmark
// (verified-upload.lua reads them): scores_replay_uploads FILE COUNT
// Each is "TARGET\nLENGTH\nBYTES": the upload's address with its six fields,
// then the replay file. The games are the greedy player's, of 100 to 500
// moves; each upload shifts its game's start by a second more, so that
// every replay is a new one and is stored, not found stored already.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/game/GreedyPlayer.h"
#include "bench/server/ReplayGames.h"
#include "common/PlayTime.h"
#include "common/UploadProtocol.h"
#include "platform/FormEncoding.h"

using namespace pomavert;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scores_replay_uploads FILE COUNT\n");
    return 2;
  }
  const int count = std::stoi(argv[2]);
  const std::vector<Replay> games = bench::GreedyGames(8, 100, 500);
  if (games.empty()) {
    std::fprintf(stderr, "scores_replay_uploads: no game of 100 to 500 moves\n");
    return 1;
  }
  for (const Replay& game : games)
    std::fprintf(stderr, "level %d, %d moves, score %d\n", game.level, MovesIn(game),
                 bench::UploadOf(game, "x").Score);
  std::ofstream out(argv[1], std::ios::binary);
  for (int i = 0; i < count; ++i) {
    Replay replay = games[i % games.size()];
    replay.startedAt -= i;
    const server::Upload upload = bench::UploadOf(replay, "v" + std::to_string(i));
    const std::string target = std::string(kUploadPath) + "?level=" + std::to_string(upload.Level) +
                               "&playername=" + FormEncode(upload.PlayerName) +
                               "&upscore=" + std::to_string(upload.Score) + "&update=" + upload.Date +
                               "&uptime=" + FormatPlayTime(upload.PlaySeconds) +
                               "&address=" + FormEncode(upload.Address);
    out << target << '\n' << upload.Replay.size() << '\n' << upload.Replay;
  }
  return out.good() ? 0 : 1;
}
