// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A random game of Pomavert in the terminal, printed move by move.
//   pomavert-demo [--level N] [--seed S] [--delay MS] [--record FILE]
// --record keeps the game as a replay that `pomavert --replay FILE` shows.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "game/AutoPlay.h"
#include "game/RecordedPlay.h"
#include "game/ReplayFile.h"
#include "game/ReplayRecorder.h"
#include "game/TextBoard.h"

using namespace pomavert;

namespace {

struct Options {
  int level = 1;
  long long seed = -1;  // -1: a new game every run
  int delayMs = 0;
  std::string record;  // the replay's file; empty: none
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--record") {
      options.record = argv[i + 1];
      continue;
    }
    const long long value = std::strtoll(argv[i + 1], nullptr, 10);
    if (name == "--level") options.level = static_cast<int>(value);
    else if (name == "--seed") options.seed = value;
    else if (name == "--delay") options.delayMs = static_cast<int>(value);
  }
  return options;
}

std::string CellName(Cell c) {
  std::string name(1, '(');
  name.append(std::to_string(CellX(c))).append(1, ',').append(std::to_string(CellY(c))).append(1, ')');
  return name;
}

std::string NextBallsText(const BoardAndScore& state) {
  return {CodeSymbol(state.NextBalls[1]), ' ', CodeSymbol(state.NextBalls[2]), ' ',
          CodeSymbol(state.NextBalls[3])};
}

void PrintState(const BoardAndScore& state) {
  std::printf("%sScore %d   free cells %d   next %s\n\n", FormatBoard(state.Board).c_str(), state.Score,
              state.FreeCells, NextBallsText(state).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  ClockSeededRandom seeds;
  if (options.seed >= 0) seeds.Pin(static_cast<std::uint64_t>(options.seed));
  // The rules draw through the recorder; the moves are picked apart from
  // them, as a player's are.
  ReplayRecorder random(seeds);
  ClockSeededRandom picker;
  if (options.seed >= 0) picker.Pin(static_cast<std::uint64_t>(options.seed) + 1);

  RulesState state;
  state.Level = PlayableLevel(options.level);
  int steps = 0, scoreBefore = 0;
  RecordedPlayer player;
  player.ChooseMove = [&](RulesState& s, Cell& from, Cell& to) {
    if (!PickRandomMove(s.Board, s, picker, from, to)) return false;
    steps = s.PathLength - 1;
    scoreBefore = s.Score;
    return true;
  };
  // A second and a bit per move, as if someone played.
  player.ThinkingTime = [&](int, const RulesState&) { return 1000 + 40 * static_cast<std::uint32_t>(steps); };
  player.EndingMs = 0;
  const auto print = [&](const RulesState& s, int moves, Cell from, Cell to) {
    if (moves == 0) {
      std::printf("Pomavert, level %d. Digits are balls, letters fixed balls, + and x bombs, # the blocked cell.\n\n",
                  s.Level);
      PrintState(s);
      return;
    }
    std::printf("Move %d: %s -> %s, %d step%s", moves, CellName(from).c_str(), CellName(to).c_str(), steps,
                steps == 1 ? "" : "s");
    if (s.Score > scoreBefore) std::printf(", +%d points", s.Score - scoreBefore);
    std::printf("\n");
    PrintState(s);
    if (options.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(options.delayMs));
  };
  const RecordedPlay play = PlayRecordedGame(state, random, Now(), player, nullptr, print);
  std::printf("Game over! %d moves, score %d.\n", play.Moves, state.Score);
  if (!options.record.empty()) {
    std::error_code error;
    if (!WriteReplayFile(options.record, random.Recording(), &error)) {
      std::fprintf(stderr, "pomavert-demo: %s\n", FileAndReason(options.record, error).c_str());
      return 1;
    }
  }
  return 0;
}
