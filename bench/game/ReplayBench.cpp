// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of replays: playing a long game back without animation, reading and
// checking its file, and what recording adds to a move.

#include <benchmark/benchmark.h>

#include "bench/game/GreedyPlayer.h"
#include "game/AutoPlay.h"
#include "game/GameSetUp.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "game/ReplayRecorder.h"

namespace pomavert {
namespace {

// A game of up to `moves` moves by the greedy player, recorded.
const Replay& LongReplay(int moves) {
  static const Replay replay = PlayGreedyGame(2026, 1, moves, Now());
  return replay;
}

void PlayBackLongGame(benchmark::State& bench) {
  const Replay& replay = LongReplay(500);
  for (auto _ : bench) benchmark::DoNotOptimize(PlayBack(replay).state.Score);
  bench.counters["moves"] = MovesIn(replay);
  bench.counters["events"] = static_cast<double>(replay.events.size());
  bench.counters["per move"] = benchmark::Counter(static_cast<double>(MovesIn(replay)),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(PlayBackLongGame)->Unit(benchmark::kMicrosecond);

void ReadAndCheckLongGame(benchmark::State& bench) {
  const Bytes bytes = SerializeReplay(LongReplay(500));
  for (auto _ : bench) {
    const auto replay = ParseReplay(bytes);
    benchmark::DoNotOptimize(PlayBack(*replay).fault.has_value());
  }
  bench.counters["bytes"] = static_cast<double>(bytes.size());
  bench.counters["bytes/move"] = static_cast<double>(bytes.size()) / MovesIn(LongReplay(500));
}
BENCHMARK(ReadAndCheckLongGame)->Unit(benchmark::kMicrosecond);

void ReadLongGame(benchmark::State& bench) {
  const Bytes bytes = SerializeReplay(LongReplay(500));
  for (auto _ : bench) benchmark::DoNotOptimize(ParseReplay(bytes)->events.size());
}
BENCHMARK(ReadLongGame)->Unit(benchmark::kMicrosecond);

// A move's share of the recording: the move and the two reseeds of its new
// balls, against the two reseeds alone (arg 0), from the clock as in the game.
void RecordAMove(benchmark::State& bench) {
  ClockSeededRandom clock;
  ReplayRecorder recorder(clock);
  const bool recording = bench.range(0) != 0;
  RandomSource& random = recording ? static_cast<RandomSource&>(recorder) : clock;
  std::uint32_t ms = 0;
  for (auto _ : bench) {
    if (recording && recorder.Recording().events.size() > 30000) {
      bench.PauseTiming();
      recorder.BeginNewGame(1, Now());
      bench.ResumeTiming();
    }
    if (recording) recorder.Moved(11, 12, ms += 1000);
    random.Reseed();
    random.Reseed();
    benchmark::DoNotOptimize(random.Next());
  }
}
BENCHMARK(RecordAMove)->Arg(0)->Arg(1);

}  // namespace
}  // namespace pomavert

BENCHMARK_MAIN();
