// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"
#include "game/Turn.h"
#include "platform/Random.h"

namespace pomavert {

// Whole turns without a window, played by the turn's own steps (game/Turn.h)
// with no time between them: the text demo, the benchmarks and the
// random-play test drive the game through these.

// A random legal move: a ball that can move and an empty cell it can reach.
// Fills Path and PathLength; false when no ball can move anywhere.
bool PickRandomMove(const BoardGrid& board, RuleWork& work, RandomSource& random, Cell& from, Cell& to);

// Plays the move whose Path was just found: the ball goes to `to`, then a bomb
// blasts, or lines are scored and removed, or three new balls arrive and their
// lines are removed. Returns false when the game has ended (GameOver is set).
// The turn ends there: whether the coming balls then arrive without a move
// is ArrivalWithoutMoveDue's to say, and PlayArrivalsWithoutMove's to play.
bool PlayTurn(RulesState& state, RandomSource& random, Cell from, Cell to,
              const TurnObserver& observe = {});

// A new game played by random legal moves until it ends, the arrivals
// without a move included. Returns the number of moves made.
int PlayRandomGame(RulesState& state, RandomSource& random, Moment now,
                   const TurnObserver& observe = {});

}  // namespace pomavert
