// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Turn.h"

#include "game/Lines.h"
#include "game/NextBalls.h"

namespace pomavert {
namespace {

void Notify(const TurnObserver& observe, const GameState& state, TurnStep step) {
  if (observe) observe(state, step);
}

// The new balls' check, run to its end with each ball's lines removed at once.
void FinishArrival(GameState& state, RandomSource& random, const TurnObserver& observe) {
  while (CheckNewBalls(state, random) == NewBallsCheck::Lines) {
    RemoveLines(state);
    Notify(observe, state, TurnStep::NewLinesRemoved);
  }
  if (!state.GameOver) Notify(observe, state, TurnStep::NextBallsChosen);
}

void FinishWalk(GameState& state, RandomSource& random, const TurnObserver& observe) {
  switch (EndWalk(state, random)) {
    case WalkEnd::Blast:
      FinishBlast(state);
      Notify(observe, state, TurnStep::Blasted);
      break;
    case WalkEnd::Lines:
      RemoveLines(state);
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

void MoveBall(GameState& state, Cell from, Cell to) {
  state.Board[to] = state.Board[from];
  state.Board[from] = Empty;
  state.CurrentCell = to;
  state.BallSelected = false;
  state.BombMoved = IsBomb(state.Board[to]);
}

WalkEnd EndWalk(GameState& state, RandomSource& random) {
  if (state.BombMoved) {
    FindBlastCells(state);
    return WalkEnd::Blast;
  }
  if (FindLines(state, state.CurrentCell)) {
    AddLineScore(state);
    return WalkEnd::Lines;
  }
  if (!PlaceNewBalls(state, random)) {
    state.GameOver = true;
    return WalkEnd::GameOver;
  }
  return WalkEnd::NewBalls;
}

void FinishBlast(GameState& state) {
  if (IsBomb(state.Board[state.CurrentCell])) RemoveBlastCells(state);
  state.BombMoved = false;
}

void RemoveScoredLines(GameState& state) {
  if (state.Board[state.CurrentCell] != Empty) RemoveLines(state);
}

NewBallsCheck CheckNewBalls(GameState& state, RandomSource& random) {
  if (!state.CheckingNewBalls) {
    state.CheckingNewBalls = true;
    state.CheckedNewBalls = 0;
  }
  while (state.CheckedNewBalls < 3) {
    state.CurrentCell = state.NewCells[++state.CheckedNewBalls];
    if (state.Board[state.CurrentCell] == Empty) continue;
    if (FindLines(state, state.CurrentCell)) {
      AddLineScore(state);
      return NewBallsCheck::Lines;
    }
  }
  state.CheckingNewBalls = false;
  if (state.FreeCells <= 0) {
    state.GameOver = true;
    return NewBallsCheck::GameOver;
  }
  ChooseNextBalls(state, random);
  return NewBallsCheck::NextBalls;
}

void AbandonTurn(GameState& state) {
  state.BallSelected = false;
  state.BombMoved = false;
  state.CheckingNewBalls = false;
  state.CheckedNewBalls = 0;
}

void FinishTurn(GameState& state, RandomSource& random, TurnPhase phase, const TurnObserver& observe) {
  switch (phase) {
    case TurnPhase::Moving:
      FinishWalk(state, random, observe);
      break;
    case TurnPhase::Blasting:
      FinishBlast(state);
      break;
    case TurnPhase::Removing:
      RemoveScoredLines(state);
      break;
    case TurnPhase::Arriving:
      // Until the last new ball is down the check has not begun; after
      // that it may have stopped at a ball whose lines are still there.
      if (state.CheckingNewBalls) RemoveScoredLines(state);
      FinishArrival(state, random, observe);
      break;
    case TurnPhase::Waiting:
    case TurnPhase::Selected:
    case TurnPhase::Over:
      break;
  }
}

}  // namespace pomavert
