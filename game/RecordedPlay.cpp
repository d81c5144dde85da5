// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RecordedPlay.h"

#include "game/AutoPlay.h"
#include "game/GameSetUp.h"

namespace pomavert {

RecordedPlay PlayRecordedGame(RulesState& state, ReplayRecorder& recorder, Moment start, const RecordedPlayer& player,
                              const SavedGame* fromBoard, const RecordedPlayWatcher& watch) {
  if (fromBoard) {
    recorder.BeginFromBoard(state.Level, *fromBoard, start);
    RestoreGame(state, *fromBoard, start);
  } else {
    recorder.BeginNewGame(state.Level, start);
    SetUpNewGame(state, recorder, start);
  }
  FinishSetUp(state, recorder);

  RecordedPlay play;
  // An arrival without a move is recorded at the time of the turn it follows.
  const TurnObserver markArrivals = [&](const RulesState&, TurnStep step) {
    if (step == TurnStep::NoMoveLeft) recorder.ArrivedWithoutMove(play.LastMoveMs);
  };
  PlayArrivalsWithoutMove(state, recorder, markArrivals);
  Cell from = 0, to = 0;
  if (watch) watch(state, 0, from, to);
  while (play.Moves < player.MaxMoves && !state.GameOver && player.ChooseMove(state, from, to)) {
    play.LastMoveMs += player.ThinkingTime(play.Moves, state);
    recorder.Moved(from, to, play.LastMoveMs);
    PlayTurn(state, recorder, from, to);
    PlayArrivalsWithoutMove(state, recorder, markArrivals);
    ++play.Moves;
    if (watch) watch(state, play.Moves, from, to);
  }
  if (state.GameOver) recorder.Ended(play.LastMoveMs + player.EndingMs);
  return play;
}

}  // namespace pomavert
