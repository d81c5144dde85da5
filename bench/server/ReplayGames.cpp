// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/server/ReplayGames.h"

#include "bench/game/GreedyPlayer.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "server/storage/Dates.h"

namespace pomavert::bench {

// Plays greedy games for consecutive seeds and turns a replay into the upload that claims its
// result. Both functions rely on PlayBack, one to keep only ended games, the other to take the
// score from the moves. Fewer than `count` games come back if the seeds up to 9,999 run out.
std::vector<Replay> GreedyGames(int count, int least, int most) {
  std::vector<Replay> games;
  const Moment start = Now() - std::chrono::hours(2);
  for (std::uint32_t seed = 1; static_cast<int>(games.size()) < count && seed < 10'000; ++seed) {
    // Seed 1 gives level 2, seed 4 level 5, seed 5 level 1.
    Replay game = PlayGreedyGame(seed, 1 + static_cast<int>(seed % kPlayableLevels), most + 1, start);
    const int moves = MovesIn(game);
    if (moves >= least && moves <= most && PlayBack(game).ended) games.push_back(std::move(game));
  }
  return games;
}

server::Upload UploadOf(const Replay& replay, const std::string& name) {
  std::uint32_t ms = 0;
  for (const ReplayEvent& event : replay.events)
    if (event.kind != ReplayEvent::Kind::Reseed) ms = event.ms;
  server::Upload upload;
  upload.Level = replay.level;
  upload.PlayerName = name;
  upload.Score = PlayBack(replay).state.Score;
  upload.PlaySeconds = static_cast<std::int32_t>(ms / 1000);
  // The UTC day the game ended: one begun at 23:50 and played for 900 seconds gets the next day.
  upload.Date = server::FormatIsoDate(std::chrono::floor<std::chrono::days>(
      std::chrono::sys_seconds(std::chrono::seconds(replay.startedAt + upload.PlaySeconds))));
  upload.Address = "bench@example.org";
  const Bytes bytes = SerializeReplay(replay);
  upload.Replay.assign(bytes.begin(), bytes.end());
  return upload;
}

}  // namespace pomavert::bench
