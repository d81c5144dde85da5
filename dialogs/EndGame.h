// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "dialogs/Messages.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "scores/TopList.h"

namespace pomavert {

// What the end of a game does on the main window.
struct EndGameSteps {
  // Disables the board until a new game.
  std::function<void()> lockBoard;
  // A plain message over the main window.
  std::function<void(const Message&)> showMessage;
  // The name page, modal; it leaves the name in PlayerName (empty after a
  // cancel, unchanged after the close button).
  std::function<void()> askName;
  // Shows a new best score of the level in labMax.
  std::function<void(int score)> showBestScore;
  // The result took a place in the table as `record`; its replay goes with
  // it. May be left empty.
  std::function<void(int level, const TopRecord& record)> recordEntered;
};

// The end of a game: GameOver, the locked board, the end time and
// "Game over!"; then, for a result that earns a place in the level's table,
// the name page and the result ranked into the high score file.
void EndGame(BoardAndScore& game, HighScoreMirror& scores, Moment now, const TopListFiles& files,
             const EndGameSteps& steps);

}  // namespace pomavert
