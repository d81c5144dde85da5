// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RecordedPlay.h"

#include "game/AutoPlay.h"
#include "game/GameSetUp.h"

namespace pomavert {
namespace {

// An arrival without a move is recorded at the time of what it follows.
void PlayMarkedArrivals(RulesState& state, ReplayRecorder& recorder, std::uint32_t ms) {
  const TurnObserver markArrivals = [&](const RulesState&, TurnStep step) {
    // The recorder is also the random source here, so marks and seeds share one sequence. PlayBack
    // skips the mark before it plays the arrival, so the mark has to come ahead of that arrival's
    // seeds.
    if (step == TurnStep::NoMoveLeft) recorder.ArrivedWithoutMove(ms);
  };
  PlayArrivalsWithoutMove(state, recorder, markArrivals);
}

}  // namespace

void BeginRecordedGame(RulesState& state, ReplayRecorder& recorder, Moment start, const SavedGame* fromBoard) {
  // In both branches the recording begins before the set-up, because the set-up calls get the
  // recorder as their random source.
  if (fromBoard) {
    recorder.BeginFromBoard(state.Level, *fromBoard, start);
    RestoreGame(state, *fromBoard, start);
  } else {
    recorder.BeginNewGame(state.Level, start);
    SetUpNewGame(state, recorder, start);
  }
  FinishSetUp(state, recorder);
  PlayMarkedArrivals(state, recorder, 0);
}

void PlayRecordedMove(RulesState& state, ReplayRecorder& recorder, Cell from, Cell to, std::uint32_t ms) {
  // The move goes in ahead of the seeds its turn draws, the order in which PlayBack takes them.
  recorder.Moved(from, to, ms);
  PlayTurn(state, recorder, from, to);
  PlayMarkedArrivals(state, recorder, ms);
}

void ResumeRecordedGame(RulesState& state, ReplayRecorder& recorder, Replay sofar, std::uint32_t ms) {
  recorder.Continue(std::move(sofar), ms);
  FinishSetUp(state, recorder);
  PlayMarkedArrivals(state, recorder, ms);
}

RecordedPlay PlayRecordedGame(RulesState& state, ReplayRecorder& recorder, Moment start, const RecordedPlayer& player,
                              const SavedGame* fromBoard, const RecordedPlayWatcher& watch) {
  BeginRecordedGame(state, recorder, start, fromBoard);
  RecordedPlay play;
  Cell from = 0, to = 0;
  if (watch) watch(state, 0, from, to);
  while (play.Moves < player.MaxMoves && !state.GameOver && player.ChooseMove(state, from, to)) {
    // play.Moves is not raised yet, so the first move is number 0. Times add up: 300 ms and then
    // 500 ms record moves at 300 and 800.
    play.LastMoveMs += player.ThinkingTime(play.Moves, state);
    PlayRecordedMove(state, recorder, from, to, play.LastMoveMs);
    ++play.Moves;
    if (watch) watch(state, play.Moves, from, to);
  }
  // Stopping at MaxMoves or for want of a move leaves the recording without an end mark.
  if (state.GameOver) recorder.Ended(play.LastMoveMs + player.EndingMs);
  return play;
}

}  // namespace pomavert
