// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "game/GameState.h"
#include "game/Replay.h"

namespace pomavert {

// Why a replay could not be played to its last event.
struct PlaybackFault {
  // Index into Replay::events; the number of events when the replay ends
  // where the game still needed a seed.
  std::size_t event = 0;
  int move = 0;           // the move it belongs to, counted from 1; 0 before the first
  std::string reason;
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

// Why the player could not move the ball on `from` to `to`; empty when the
// move is legal. Fills Path when it is.
std::string WhyMoveIsIllegal(const BoardGrid& board, RuleWork& work, Cell from, Cell to);

}  // namespace pomavert
