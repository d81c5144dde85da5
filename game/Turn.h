// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "game/GameState.h"
#include "platform/Random.h"

namespace pomavert {

// The order of a turn, decided once: the window's turn controller shows each
// step with its timers and frames, the demo, the benchmarks and the
// random-play test run the same steps back to back.

// Where a turn stands. Only Waiting and Selected take clicks on the board.
enum class TurnPhase { Waiting, Selected, Moving, Removing, Blasting, Arriving, Over };

// A turn is under way from the move until the board takes clicks again or
// the game is over: a whole board drawn then would show its outcome early.
constexpr bool IsTurnUnderWay(TurnPhase phase) {
  return phase != TurnPhase::Waiting && phase != TurnPhase::Selected && phase != TurnPhase::Over;
}

// The ball on `from` goes to `to`, which Path reaches: its code is on the
// target at once (the walk only shows it), the selection ends, CurrentCell
// is the target and BombMoved says whether a bomb walks.
void MoveBall(RulesState& state, Cell from, Cell to);

// What follows the end of a walk.
enum class WalkEnd {
  Blast,     // a bomb walked: BlastCells listed, the blast waits for EndBlast
  Lines,     // lines through CurrentCell scored; they wait for RemoveScoredLines
  NewBalls,  // the coming balls stand on NewCells; their lines wait for CheckNewBalls
  GameOver,  // no room for the coming balls: GameOver is set
};
WalkEnd EndWalk(RulesState& state, RandomSource& random);

// The coming balls are placed, as after a move that made no line: NewBalls
// (they stand on NewCells, their lines wait for CheckNewBalls) or GameOver
// (two or fewer cells free: nothing is drawn and GameOver is set).
WalkEnd BringComingBalls(RulesState& state, RandomSource& random);

// Whether the game, its turn at rest or just laid out, has no ball that can
// move while it is not over: the coming balls then arrive without a move,
// exactly as after a move that made no line, and again for as long as no
// ball can move, until one can or the board is full. The one exception to
// "a move, then the balls". A full board not yet over counts too: its
// arrival ends the game.
bool ArrivalWithoutMoveDue(const RulesState& state);

// The end of a blast: the bomb and its neighbours leave the board.
void EndBlast(RulesState& state);

// The lines scored for CurrentCell leave the board, unless they already have.
void RemoveScoredLines(BoardAndScore& game, RuleWork& work);

// What the line check of the new balls comes to next.
enum class NewBallsCheck {
  Lines,      // the lines of the new ball on CurrentCell scored; they wait for RemoveScoredLines
  NextBalls,  // every new ball looked at, the coming three chosen: the turn is over
  GameOver,   // every new ball looked at and the board is full: GameOver is set
};
// Looks at the new balls in placing order, beginning with the first when no
// check is under way and otherwise after the ball it stopped at. A ball an
// earlier ball's line took away is skipped. Call it again once the lines it
// reported have been removed.
NewBallsCheck CheckNewBalls(RulesState& state, RandomSource& random);

// Drops whatever turn was under way: no selection, no bomb walking, no check
// of new balls waiting.
void AbandonTurn(TurnFlags& turn);

// The steps of a turn played at once, for whoever watches them.
// NoMoveLeft comes before an arrival without a move draws anything, so that
// a recording holds its mark before its seeds.
enum class TurnStep { Moved, Blasted, LinesRemoved, BallsPlaced, NewLinesRemoved, NextBallsChosen, NoMoveLeft };
using TurnObserver = std::function<void(const RulesState&, TurnStep)>;

// Plays the rest of a turn at once from `phase`, leaving the state its
// animated steps would have left: the walk ends, the blast or the removal is
// over, the new balls have their lines checked and the coming three are
// chosen, or the game is over. Waiting, Selected and Over have nothing to finish.
// The arrivals without a move that may follow are not part of it: see
// PlayArrivalsWithoutMove.
void FinishTurn(RulesState& state, RandomSource& random, TurnPhase phase, const TurnObserver& observe = {});

// One arrival without a move played at once; call it only when
// ArrivalWithoutMoveDue. `observe` sees NoMoveLeft, then the steps of the
// arrival. It reseeds as a move without a line does: once to place the
// balls (not when two or fewer cells are free: the game is over), then once
// to choose the next three (not when the board is then full).
void PlayArrivalWithoutMove(RulesState& state, RandomSource& random, const TurnObserver& observe = {});

// Every arrival without a move due, one after the other, for whoever plays
// turns at once: call it after the set-up, after a continued game's new
// coming three and after each turn. Returns how many arrived.
int PlayArrivalsWithoutMove(RulesState& state, RandomSource& random, const TurnObserver& observe = {});

}  // namespace pomavert
