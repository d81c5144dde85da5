// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of replays: playing a long game back without animation, reading and
// checking its file, and what recording adds to a move.

#include <benchmark/benchmark.h>

#include "game/AutoPlay.h"
#include "game/GameSetUp.h"
#include "game/Lines.h"
#include "game/PathSearch.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "game/ReplayRecorder.h"

namespace pomavert {
namespace {

// The longest run of the ball's colour through `c`, in any of the four directions.
int LongestRun(const GameState& state, Cell c) {
  const CellCode ball = state.Board[c];
  int longest = 0;
  for (const auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
    int run = 1;
    for (int sign : {1, -1})
      for (int x = CellX(c) + sign * dx, y = CellY(c) + sign * dy; OnBoard(x, y) && SameColor(state.Board(x, y), ball);
           x += sign * dx, y += sign * dy)
        ++run;
    longest = std::max(longest, run);
  }
  return longest;
}

// The move that makes the longest run of its colour, the first found among
// equals: a player who looks one move ahead, to make a long game.
bool GreedyMove(GameState& state, Cell& from, Cell& to) {
  int best = -1;
  for (int a = 11; a <= 99; ++a) {
    const CellCode ball = state.Board[static_cast<Cell>(a)];
    if (!OnBoard(CellX(a), CellY(a)) || ball == Empty || IsFixed(ball) || ball == NoMoveCell) continue;
    for (int b = 11; b <= 99; ++b) {
      if (!OnBoard(CellX(b), CellY(b)) || state.Board[static_cast<Cell>(b)] != Empty) continue;
      GameState trial = state;
      if (!FindPath(trial.Board, trial, static_cast<Cell>(a), static_cast<Cell>(b))) continue;
      MoveBall(trial, static_cast<Cell>(a), static_cast<Cell>(b));
      // What the ball leaves behind counts against it.
      trial.Board[static_cast<Cell>(b)] = Empty;
      trial.Board[static_cast<Cell>(a)] = ball;
      const int lost = LongestRun(trial, static_cast<Cell>(a));
      trial.Board[static_cast<Cell>(a)] = Empty;
      trial.Board[static_cast<Cell>(b)] = ball;
      const int run = LongestRun(trial, static_cast<Cell>(b));
      const int score = (run >= 5 ? 1000 : 0) + 10 * (run - lost) + run;
      if (score > best) {
        best = score;
        from = static_cast<Cell>(a);
        to = static_cast<Cell>(b);
      }
    }
  }
  return best >= 0 && FindPath(state.Board, state, from, to);
}

// A game of up to `moves` moves by the greedy player, recorded.
const Replay& LongReplay(int moves) {
  static const Replay replay = [moves] {
    ClockSeededRandom seeds;
    seeds.Pin(2026);
    ReplayRecorder recorder(seeds);
    GameState state;
    const Moment start = Now();
    recorder.BeginNewGame(1, start);
    SetUpNewGame(state, recorder, start);
    FinishSetUp(state, recorder);
    Cell from = 0, to = 0;
    for (int k = 1; k <= moves && !state.GameOver && GreedyMove(state, from, to); ++k) {
      recorder.Moved(from, to, 1500u * static_cast<std::uint32_t>(k));
      PlayTurn(state, recorder, from, to);
    }
    return recorder.Recording();
  }();
  return replay;
}

int MovesIn(const Replay& replay) {
  return static_cast<int>(std::count_if(replay.events.begin(), replay.events.end(),
                                        [](const ReplayEvent& e) { return e.kind == ReplayEvent::Kind::Move; }));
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
