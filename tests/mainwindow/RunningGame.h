// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real program under its own virtual X server, with its own HOME and
// XDG_DATA_HOME, on a board whose only ball (colour 3) stands on (1, 1).
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <optional>

#include "VirtualDisplay.h"
#include "game/SavedGame.h"

namespace pomavert::test {

class RunningGame : public ::testing::Test {
 protected:
  // The game with one ball of colour 3 on (1, 1) and a score of 40.
  static SavedGame OneBallGame();

  // Starts the program and waits for its window; skips the test when Xvfb
  // or xdotool is missing.
  void Launch(const QString& program, const QStringList& args);
  // The ball on (1, 1) to (3, 1), then the walk and the three new balls.
  void MoveTheBall();
  // The game's own close button; the program must end with 0.
  void CloseByItsButton();
  static void ExpectTheMoveSaved(const std::optional<SavedGame>& saved);

  // $XDG_DATA_HOME/pomavert/data of the started program.
  std::filesystem::path PlayerData() const;

  // More of the program's environment, "NAME=value" each (LANG=de_DE.UTF-8).
  QStringList environment;
  QTemporaryDir home;
  std::unique_ptr<VirtualDisplay> display;
  std::unique_ptr<Xdotool> xdotool;
  QProcess game;
  QString window;
};

}  // namespace pomavert::test
