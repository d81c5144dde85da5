// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/EndGame.h"

#include "dialogs/MessageTexts.h"
#include "game/GameSetUp.h"
#include "platform/Files.h"

namespace pomavert {

// Runs the end of a game in a fixed order: the board is locked before the message shows, and the
// result is tested before a name is asked for. PlayerName carries the answer from askName to
// InsertResult. Every early return leaves the table without this result.
void EndGame(BoardAndScore& game, HighScoreMirror& scores, Moment now, const TopListFiles& files,
             const EndGameSteps& steps) {
  game.GameOver = true;
  steps.lockBoard();
  game.EndTime = now;
  const std::int32_t span = PlayingSeconds(game, now);
  steps.showMessage(kGameOverMessage);

  const int level = game.Level;
  if (!Qualifies(scores, level, game.Score, span)) return;
  steps.askName();
  if (scores.PlayerName.empty()) return;
  // Equalling the best score changes nothing; only a higher one is shown.
  if (game.Score > scores.MaxScore[level]) {
    scores.MaxScore[level] = game.Score;
    steps.showBestScore(game.Score);
  }
  std::error_code error;
  std::optional<TopRecord> entered;
  if (!InsertResult(scores, files, level, scores.PlayerName, game.Score, span, TopListRandom(), &error, &entered)) {
    steps.showMessage({ScoreNotWrittenText(files.List, error)});
    return;
  }
  if (entered && steps.recordEntered) steps.recordEntered(level, *entered);
}

}  // namespace pomavert
