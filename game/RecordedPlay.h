// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "game/GameState.h"
#include "game/ReplayRecorder.h"
#include "game/SavedGame.h"

namespace pomavert {

// Who plays a game without a window: the text demo, the benchmarks and the
// tests each bring their own way of choosing moves and of taking their time.
struct RecordedPlayer {
  // The next move, its path found; false when there is none.
  std::function<bool(RulesState& state, Cell& from, Cell& to)> ChooseMove;
  // The milliseconds spent before the move numbered `move` (from 0), its
  // path already found.
  std::function<std::uint32_t(int move, const RulesState& state)> ThinkingTime;
  int MaxMoves = std::numeric_limits<int>::max();
  // From the last move to the end of the game.
  std::uint32_t EndingMs = 400;
};

struct RecordedPlay {
  int Moves = 0;
  std::uint32_t LastMoveMs = 0;  // since the start
};

// Sets up a new game of `state.Level` begun at `start` (or one restored from
// `fromBoard`), then plays it with `player` until it ends, the player finds
// no move or has made all it may. Every draw and move goes to `recorder`, as
// a player's game does, and so do the arrivals without a move and the end
// of a game that ended. `watch` sees the game as set up (no moves, no cells)
// and after each turn with the arrivals that followed it (the moves made so
// far, the last one's cells).
using RecordedPlayWatcher = std::function<void(const RulesState& state, int moves, Cell from, Cell to)>;
RecordedPlay PlayRecordedGame(RulesState& state, ReplayRecorder& recorder, Moment start, const RecordedPlayer& player,
                              const SavedGame* fromBoard = nullptr, const RecordedPlayWatcher& watch = {});

// The steps PlayRecordedGame is made of, for whoever plays a recorded game
// one request at a time (the score server deals a game move by move).

// Sets up a new game of `state.Level` begun at `start` (or one restored from
// `fromBoard`) and plays the arrivals without a move that follow it, each
// marked at 0 ms.
void BeginRecordedGame(RulesState& state, ReplayRecorder& recorder, Moment start, const SavedGame* fromBoard = nullptr);

// The move, its path already found legal, recorded at `ms`, its turn, then
// the arrivals without a move that follow it, each marked at `ms`. The end
// mark is the caller's: the game knows when it showed the end.
void PlayRecordedMove(RulesState& state, ReplayRecorder& recorder, Cell from, Cell to, std::uint32_t ms);

// The recorded game `sofar`, its state in `state`, goes on in a later run:
// the resume mark at `ms`, the coming three drawn anew, then the arrivals
// without a move that follow, each marked at `ms`.
void ResumeRecordedGame(RulesState& state, ReplayRecorder& recorder, Replay sofar, std::uint32_t ms);

}  // namespace pomavert
