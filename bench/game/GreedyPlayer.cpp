// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/game/GreedyPlayer.h"

#include <algorithm>

#include "game/Lines.h"
#include "game/PathSearch.h"
#include "game/RecordedPlay.h"
#include "game/ReplayRecorder.h"

namespace pomavert {
namespace {

bool Movable(CellCode ball) { return ball != Empty && !IsFixed(ball) && ball != NoMoveCell; }

// The runs of the ball's colour through `c` in the four directions: the
// longest, and the sum of the squares of each run's length beyond the ball,
// which grows with every neighbour that may one day make a line with it.
struct Runs {
  int Longest = 0, Promise = 0;
};

Runs RunsThrough(const BoardGrid& board, Cell c) {
  const CellCode ball = board[c];
  Runs runs;
  for (const auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
    int run = 1;
    for (int sign : {1, -1})
      for (int x = CellX(c) + sign * dx, y = CellY(c) + sign * dy; OnBoard(x, y) && SameColor(board(x, y), ball);
           x += sign * dx, y += sign * dy)
        ++run;
    runs.Longest = std::max(runs.Longest, run);
    runs.Promise += (run - 1) * (run - 1);
  }
  return runs;
}

// How good the ball's move from `a` to `b` looks: a finished line above
// all, then the runs it joins against the runs it leaves.
int Worth(BoardGrid& board, Cell a, Cell b) {
  const CellCode ball = board[a];
  const Runs left = RunsThrough(board, a);
  board[a] = Empty;
  board[b] = ball;
  const Runs joined = RunsThrough(board, b);
  board[b] = Empty;
  board[a] = ball;
  return (joined.Longest >= 5 ? 10'000 : 0) + 10 * (joined.Promise - left.Promise) + joined.Longest;
}

bool GreedyMove(RulesState& state, Cell& from, Cell& to) {
  int best = -1'000'000;
  for (int a = 11; a <= 99; ++a) {
    if (!OnBoard(CellX(a), CellY(a)) || !Movable(state.Board[static_cast<Cell>(a)])) continue;
    for (int b = 11; b <= 99; ++b) {
      if (!OnBoard(CellX(b), CellY(b)) || state.Board[static_cast<Cell>(b)] != Empty) continue;
      const int worth = Worth(state.Board, static_cast<Cell>(a), static_cast<Cell>(b));
      if (worth <= best || !FindPath(state.Board, state, static_cast<Cell>(a), static_cast<Cell>(b))) continue;
      best = worth;
      from = static_cast<Cell>(a);
      to = static_cast<Cell>(b);
    }
  }
  return best > -1'000'000 && FindPath(state.Board, state, from, to);
}

}  // namespace

Replay PlayGreedyGame(std::uint32_t seed, int level, int maxMoves, Moment start) {
  ClockSeededRandom seeds;
  seeds.Pin(seed);
  ReplayRecorder recorder(seeds);
  RulesState state;
  state.Level = static_cast<std::int16_t>(level);
  RecordedPlayer player;
  player.ChooseMove = GreedyMove;
  player.ThinkingTime = [](int, const RulesState&) { return 1500u; };
  player.MaxMoves = maxMoves;
  PlayRecordedGame(state, recorder, start, player);
  return recorder.Recording();
}

int MovesIn(const Replay& replay) {
  return static_cast<int>(std::count_if(replay.events.begin(), replay.events.end(),
                                        [](const ReplayEvent& e) { return e.kind == ReplayEvent::Kind::Move; }));
}

}  // namespace pomavert
