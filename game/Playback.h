// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "game/GameState.h"
#include "game/Replay.h"

namespace pomavert {

// Why the player could not have made a move.
enum class IllegalMove : std::uint8_t {
  OntoItself,     // the ball is moved onto its own cell
  NoBall,         // the starting cell is empty
  BlockedCell,    // the starting cell is the blocked cell
  FixedBall,
  TargetBlocked,  // the target is the blocked cell
  TargetTaken,    // a ball stands on the target
  NoPath,
};

// Why a replay could not be played to its last event.
struct PlaybackFault {
  enum class Kind : std::uint8_t {
    IllegalMove,     // `illegal` says why
    SeedMissing,     // the game drew at random where the replay holds no seed
    SeedNeverDrawn,  // a seed for a draw that the game never made
    EndTooEarly,     // the replay ends a game that is not over
    PastTheEnd,      // an event after the replay's end, or a continuation of a game over
    MoveAfterGameOver,
    ArrivalWhileBallCanMove,     // the coming balls arrive without a move where a ball could move
    MoveWhereBallsWereToArrive,  // a move where no ball could move and the coming balls were due
  };
  Kind kind = Kind::IllegalMove;
  // Index into Replay::events; the number of events when the replay ends
  // where the game still needed a seed.
  std::size_t event = 0;
  int move = 0;  // the move it belongs to, counted from 1; 0 before the first
  IllegalMove illegal = IllegalMove::OntoItself;
};

struct PlaybackResult {
  // The game after the last event played: the final state when there is no
  // fault, else the state where playing stopped.
  RulesState state;
  int moves = 0;       // moves played
  bool ended = false;  // the replay's end was reached with the game over
  std::optional<PlaybackFault> fault;
};

// Called after the set-up (move 0) and after every move played.
using PlaybackObserver = std::function<void(const RulesState& state, int move)>;

// Plays a replay through the turn functions that the player's clicks use:
// the set-up, each move with its walk, lines, blasts and new balls, the
// random draws taken from the recorded seeds, the arrivals without a move
// where their marks stand. Stops at the first event that the game, as it
// stands, could not have had. The observer sees a turn with the arrivals
// without a move that followed it.
PlaybackResult PlayBack(const Replay& replay, const PlaybackObserver& observe = {});

// Why the player could not move the ball on `from` to `to`; nothing when the
// move is legal. Fills Path when it is.
std::optional<IllegalMove> WhyMoveIsIllegal(const BoardGrid& board, RuleWork& work, Cell from, Cell to);

}  // namespace pomavert
