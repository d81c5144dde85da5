#pragma once

#include <functional>

#include "game/GameState.h"
#include "platform/Random.h"

namespace pomavert {

// Whole turns of the rules without a window: the text demo, the benchmarks and
// the random-play test drive the game through these. The window's turn
// controller plays the same steps with animations between them.

enum class TurnStep { Moved, Blasted, LinesRemoved, BallsPlaced, NewLinesRemoved, NextBallsChosen };
using TurnObserver = std::function<void(const GameState&, TurnStep)>;

// A random legal move: a ball that can move and an empty cell it can reach.
// Fills Path and PathLength; false when no ball can move anywhere.
bool PickRandomMove(GameState& state, RandomSource& random, Cell& from, Cell& to);

// Plays the move whose Path was just found: the ball goes to `to`, then a bomb
// blasts, or lines are scored and removed, or three new balls arrive and their
// lines are removed. Sets GameOver and returns false when the game has ended.
bool PlayTurn(GameState& state, RandomSource& random, Cell from, Cell to,
              const TurnObserver& observe = {});

// A new game played by random legal moves until it ends. Returns the number of
// moves made. A game in which no ball can move any more ends there as well.
int PlayRandomGame(GameState& state, RandomSource& random, Moment now,
                   const TurnObserver& observe = {});

}  // namespace pomavert
