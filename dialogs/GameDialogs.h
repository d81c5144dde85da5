// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/DialogServices.h"
#include <optional>

#include "game/GameState.h"
#include "game/Replay.h"

class QWidget;

namespace pomavert {

// Opens the dialogs over the main window, each afresh and modal.
class GameDialogs {
 public:
  GameDialogs(QWidget* mainWindow, const BoardAndScore& game, HighScoreMirror& scores, DialogServices services)
      : mainWindow_(mainWindow), game_(game), scores_(scores), services_(std::move(services)) {}

  // The name page; PlayerName holds the answer when it returns.
  void AskName();
  // The high score window; its upload button leads on to the upload page.
  // The replay the player chose there to watch, if any.
  std::optional<Replay> ShowTopList();
  void ShowUploadPage();

 private:
  QWidget* mainWindow_;
  const BoardAndScore& game_;
  HighScoreMirror& scores_;
  DialogServices services_;
};

}  // namespace pomavert
