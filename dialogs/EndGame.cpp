// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/EndGame.h"

#include "dialogs/MessageTexts.h"
#include "game/GameSetUp.h"
#include "platform/Files.h"

namespace pomavert {

void EndGame(GameState& state, Moment now, const TopListFiles& files, const EndGameSteps& steps) {
  state.GameOver = true;
  steps.lockBoard();
  state.EndTime = now;
  const std::int32_t span = PlayingSeconds(state, now);
  steps.showMessage(kGameOverMessage);

  const int level = state.Level;
  if (!Qualifies(state, level, state.Score, span)) return;
  steps.askName();
  if (state.PlayerName.empty()) return;
  if (state.Score > state.MaxScore[level]) {
    state.MaxScore[level] = state.Score;
    steps.showBestScore(state.Score);
  }
  std::error_code error;
  std::optional<TopRecord> entered;
  if (!InsertResult(state, files, level, state.PlayerName, state.Score, span, TopListRandom(), &error, &entered)) {
    steps.showMessage({ScoreNotWrittenText(files.List, error)});
    return;
  }
  if (entered && steps.recordEntered) steps.recordEntered(level, *entered);
}

}  // namespace pomavert
