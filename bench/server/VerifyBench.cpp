// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the server spends on one uploaded replay before it answers: the file
// read and checked, the game played through, the claims compared.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/GreedyPlayer.h"
#include "bench/server/ReplayGames.h"
#include "server/service/ReplayCheck.h"

namespace pomavert {
namespace {

// Three of the greedy player's games of 100 moves or more (it seldom lasts
// much longer: a game of 500 moves is beyond it, so the figure for 500 is
// the cost of a move times 500).
const std::vector<server::Upload>& Games() {
  static const std::vector<server::Upload> games = [] {
    std::vector<server::Upload> uploads;
    for (const Replay& game : bench::GreedyGames(3, 100, 500)) uploads.push_back(bench::UploadOf(game, "Ann"));
    return uploads;
  }();
  return games;
}

void VerifyUpload(benchmark::State& bench) {
  const auto index = static_cast<std::size_t>(bench.range(0));
  if (index >= Games().size()) {
    bench.SkipWithError("the greedy player made too few long games");
    return;
  }
  server::Upload claimed = Games()[index];
  const std::string replay = std::move(claimed.Replay);
  claimed.Replay.clear();
  const server::Day today = server::TodayUtc();
  for (auto _ : bench) {
    const server::ReplayCheck check = server::CheckReplay(claimed, replay, today);
    if (!check.Accepted) {
      bench.SkipWithError(check.Reason.c_str());
      break;
    }
    benchmark::DoNotOptimize(check.Accepted->Score);
  }
  const auto parsed = ParseReplay(std::span(reinterpret_cast<const std::uint8_t*>(replay.data()), replay.size()));
  const int moves = MovesIn(*parsed);
  bench.counters["moves"] = moves;
  bench.counters["bytes"] = static_cast<double>(replay.size());
  bench.counters["per move"] =
      benchmark::Counter(moves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(VerifyUpload)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pomavert

BENCHMARK_MAIN();
