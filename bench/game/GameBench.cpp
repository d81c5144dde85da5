// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the rules: the path search on an open and on a maze board, the line
// search, and whole random games.

#include <benchmark/benchmark.h>

#include "game/AutoPlay.h"
#include "game/Lines.h"
#include "game/PathSearch.h"

namespace pomavert {
namespace {

// Turns nine strings into a board, the first string being row y = 1. Cells sit at every second
// character, so x = 5 is read from index 8. Each string must therefore hold at least 17
// characters, and a digit becomes the cell code of the same value.
GameState BoardOf(const char* const (&rows)[9]) {
  GameState state;
  for (int y = 1; y <= 9; ++y)
    for (int x = 1; x <= 9; ++x) {
      const char c = rows[y - 1][2 * (x - 1)];
      state.Board(x, y) = c == '.' ? Empty : static_cast<CellCode>(c - '0');
    }
  return state;
}

void FindPathOpenBoard(benchmark::State& bench) {
  GameState state;
  state.Board(1, 1) = 1;
  // Cells are numbered x * 10 + y, so this asks for a walk from corner (1, 1) to corner (9, 9), at
  // least 17 cells counting both ends.
  for (auto _ : bench) benchmark::DoNotOptimize(FindPath(state.Board, state, 11, 99));
}
BENCHMARK(FindPathOpenBoard);

// The serpentine corridor: a walk of 49 cells.
void FindPathMaze(benchmark::State& bench) {
  // The even rows are walls with one gap each, at x = 9, 1, 9 and 1 in turn, which forces the walk
  // through all five open rows: 5 * 9 cells plus 4 gaps make 49.
  const char* const rows[9] = {
      "1 . . . . . . . .", "2 3 4 5 6 7 1 2 .", ". . . . . . . . .", ". 3 4 5 6 7 1 2 3", ". . . . . . . . .",
      "4 5 6 7 1 2 3 4 .", ". . . . . . . . .", ". 5 6 7 1 2 3 4 5", ". . . . . . . . .",
  };
  GameState state = BoardOf(rows);
  for (auto _ : bench) benchmark::DoNotOptimize(FindPath(state.Board, state, 11, 99));
  // Left in the state by the last search.
  bench.counters["cells"] = state.PathLength;
}
BENCHMARK(FindPathMaze);

// The wave floods the whole board before giving up.
void FindPathWalledIn(benchmark::State& bench) {
  GameState state;
  state.Board(1, 1) = 1;
  // These are the only two cells beside (9, 9) in a straight step, so the target is empty yet out
  // of reach.
  state.Board(8, 9) = state.Board(9, 8) = 2;
  for (auto _ : bench) benchmark::DoNotOptimize(FindPath(state.Board, state, 11, 99));
}
BENCHMARK(FindPathWalledIn);

void FindLinesCross(benchmark::State& bench) {
  // Row, column and both diagonals through (5, 5) each hold five balls of colour 1, seventeen in
  // all.
  const char* const rows[9] = {
      ". . . . . . . . .", ". . . . . . . . .", ". . 1 . 1 . 1 . .", ". . . 1 1 1 . . .", ". . 1 1 1 1 1 . .",
      ". . . 1 1 1 . . .", ". . 1 . 1 . 1 . .", ". . . . . . . . .", ". . . . . . . . .",
  };
  GameState state = BoardOf(rows);
  for (auto _ : bench) benchmark::DoNotOptimize(FindLines(state.Board, state, 55));
}
BENCHMARK(FindLinesCross);

void FindLinesNone(benchmark::State& bench) {
  const char* const rows[9] = {
      "1 2 3 4 5 6 7 1 2", "2 3 4 5 6 7 1 2 3", "3 4 5 6 7 1 2 3 4", "4 5 6 7 1 2 3 4 5", "5 6 7 1 2 3 4 5 6",
      "6 7 1 2 3 4 5 6 7", "7 1 2 3 4 5 6 7 1", "1 2 3 4 5 6 7 1 2", "2 3 4 5 6 7 1 2 3",
  };
  GameState state = BoardOf(rows);
  for (auto _ : bench) benchmark::DoNotOptimize(FindLines(state.Board, state, 55));
}
BENCHMARK(FindLinesNone);

void RandomGames(benchmark::State& bench) {
  ClockSeededRandom random;
  // Pinned once, before the loop, so that the seed does not depend on the clock.
  random.Pin(1);
  const Moment now = Now();
  long long moves = 0;
  for (auto _ : bench) {
    GameState state;
    state.Level = static_cast<std::int16_t>(bench.range(0));
    moves += PlayRandomGame(state, random, now);
  }
  // An item is one whole game, so the reported rate is games per second.
  bench.SetItemsProcessed(bench.iterations());
  bench.counters["moves/game"] = static_cast<double>(moves) / static_cast<double>(bench.iterations());
}
BENCHMARK(RandomGames)->DenseRange(1, 5);

}  // namespace
}  // namespace pomavert

// Defines main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
