// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Turn.h"

#include "game/Lines.h"
#include "game/NextBalls.h"
#include "game/PathSearch.h"

namespace pomavert {
namespace {

// The rules of a turn run here as small steps on one RulesState, so that a caller can animate
// between them or play them back to back. After MoveBall, EndWalk picks a blast, scored lines or
// the coming balls, and leaves the removal or the line check to a later call. CurrentCell names
// the ball a pending removal belongs to, while CheckingNewBalls and CheckedNewBalls let
// CheckNewBalls stop and go on. FinishTurn enters this chain at any phase and runs it to its end,
// reporting steps to the observer if there is one.
void Notify(const TurnObserver& observe, const RulesState& state, TurnStep step) {
  if (observe) observe(state, step);
}

// The new balls' check, run to its end with each ball's lines removed at once.
void FinishArrival(RulesState& state, RandomSource& random, const TurnObserver& observe) {
  // Each pass takes up the check after the ball it stopped at, so at most three passes find lines.
  while (CheckNewBalls(state, random) == NewBallsCheck::Lines) {
    RemoveLines(state, state);
    Notify(observe, state, TurnStep::NewLinesRemoved);
  }
  if (!state.GameOver) Notify(observe, state, TurnStep::NextBallsChosen);
}

void FinishWalk(RulesState& state, RandomSource& random, const TurnObserver& observe) {
  switch (EndWalk(state, random)) {
    case WalkEnd::Blast:
      EndBlast(state);
      Notify(observe, state, TurnStep::Blasted);
      break;
    case WalkEnd::Lines:
      RemoveLines(state, state);
      Notify(observe, state, TurnStep::LinesRemoved);
      break;
    case WalkEnd::NewBalls:
      Notify(observe, state, TurnStep::BallsPlaced);
      FinishArrival(state, random, observe);
      break;
    case WalkEnd::GameOver:
      break;
  }
}

}  // namespace

// The two cells must differ, or clearing `from` would erase the ball. BombMoved is read from the
// target because the source is empty by then.
void MoveBall(RulesState& state, Cell from, Cell to) {
  state.Board[to] = state.Board[from];
  state.Board[from] = Empty;
  state.CurrentCell = to;
  state.BallSelected = false;
  state.BombMoved = IsBomb(state.Board[to]);
}

WalkEnd EndWalk(RulesState& state, RandomSource& random) {
  // A walked bomb is settled first: it neither looks for lines nor brings new balls.
  if (state.BombMoved) {
    FindBlastCells(state.Board, state);
    return WalkEnd::Blast;
  }
  // A move that makes a line returns here, so no balls arrive after it.
  if (FindLines(state.Board, state, state.CurrentCell)) {
    AddLineScore(state, state);
    return WalkEnd::Lines;
  }
  return BringComingBalls(state, random);
}

WalkEnd BringComingBalls(RulesState& state, RandomSource& random) {
  if (!PlaceNewBalls(state, state, random)) {
    state.GameOver = true;
    return WalkEnd::GameOver;
  }
  return WalkEnd::NewBalls;
}

// While a check or a blast is pending, balls may still leave the board and open a way, so the
// answer waits until both are done.
bool ArrivalWithoutMoveDue(const RulesState& state) {
  return !state.GameOver && !state.CheckingNewBalls && !state.BombMoved && !HasLegalMove(state.Board);
}

void EndBlast(RulesState& state) {
  // With the bomb already gone from CurrentCell, a second call only clears the flag.
  if (IsBomb(state.Board[state.CurrentCell])) RemoveBlastCells(state, state);
  state.BombMoved = false;
}

void RemoveScoredLines(BoardAndScore& game, RuleWork& work) {
  if (game.Board[work.CurrentCell] != Empty) RemoveLines(game, work);
}

NewBallsCheck CheckNewBalls(RulesState& state, RandomSource& random) {
  if (!state.CheckingNewBalls) {
    state.CheckingNewBalls = true;
    state.CheckedNewBalls = 0;
  }
  while (state.CheckedNewBalls < 3) {
    // NewCells is read from index 1 to 3. If ball 2 makes a line, the count stays at 2 and the
    // next call starts with ball 3.
    state.CurrentCell = state.NewCells[++state.CheckedNewBalls];
    if (state.Board[state.CurrentCell] == Empty) continue;
    if (FindLines(state.Board, state, state.CurrentCell)) {
      AddLineScore(state, state);
      return NewBallsCheck::Lines;
    }
  }
  state.CheckingNewBalls = false;
  // The full board is judged only after the last ball's lines were reported and the caller came
  // back, so a third ball that fills the board but completes a line need not end the game.
  if (state.FreeCells <= 0) {
    state.GameOver = true;
    return NewBallsCheck::GameOver;
  }
  ChooseNextBalls(state, random);
  return NewBallsCheck::NextBalls;
}

// The board is left as it is. Clearing the check matters because a leftover flag would make the
// next CheckNewBalls skip balls.
void AbandonTurn(TurnFlags& turn) {
  turn.BallSelected = false;
  turn.BombMoved = false;
  turn.CheckingNewBalls = false;
  turn.CheckedNewBalls = 0;
}

// Removals already pending when this is called, in Blasting, Removing or a stopped check, are
// carried out without telling `observe`.
void FinishTurn(RulesState& state, RandomSource& random, TurnPhase phase, const TurnObserver& observe) {
  switch (phase) {
    case TurnPhase::Moving:
      FinishWalk(state, random, observe);
      break;
    case TurnPhase::Blasting:
      EndBlast(state);
      break;
    case TurnPhase::Removing:
      RemoveScoredLines(state, state);
      break;
    case TurnPhase::Arriving:
      // Until the last new ball is down the check has not begun; after
      // that it may have stopped at a ball whose lines are still there.
      if (state.CheckingNewBalls) RemoveScoredLines(state, state);
      FinishArrival(state, random, observe);
      break;
    case TurnPhase::Waiting:
    case TurnPhase::Selected:
    case TurnPhase::Over:
      break;
  }
}

void PlayArrivalWithoutMove(RulesState& state, RandomSource& random, const TurnObserver& observe) {
  Notify(observe, state, TurnStep::NoMoveLeft);
  if (BringComingBalls(state, random) == WalkEnd::GameOver) return;
  Notify(observe, state, TurnStep::BallsPlaced);
  FinishArrival(state, random, observe);
}

int PlayArrivalsWithoutMove(RulesState& state, RandomSource& random, const TurnObserver& observe) {
  int arrivals = 0;
  for (; ArrivalWithoutMoveDue(state); ++arrivals) PlayArrivalWithoutMove(state, random, observe);
  return arrivals;
}

}  // namespace pomavert
