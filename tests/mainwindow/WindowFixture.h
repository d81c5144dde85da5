// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "BoardText.h"
#include "Installation.h"
#include "game/AutoPlay.h"
#include "game/GameState.h"
#include "mainwindow/BackgroundMusic.h"
#include "RecordingMusic.h"
#include "mainwindow/frmMain.h"
#include "platform/ui/PictureSurface.h"
#include "platform/Random.h"

namespace pomavert::test {

// Four orange balls on the top row and a fifth one below the gap; 50 points.
inline const SavedGame kAlmostALine = SavedGameWithBoard(
    {"1111.....", "....1....", ".........", "..5......", ".........", ".........", ".........", ".........",
     "........2"},
    50);

// The main window on a private installation, with its messages, links and
// music recorded instead of shown, opened and played.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() { random.Pin(20261217); }

  // Writes the settings (none when empty), loads the window, shows it and
  // waits for the first frame and the audio start that follows it.
  void Open(const std::string& settings) {
    ASSERT_NO_FATAL_FAILURE(Load(settings));
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->AudioStarted(); }, 5000)) << "no first frame";
  }

  void Load(const std::string& settings) {
    if (!settings.empty()) install.WriteSettings(settings);
    frmMain::Services services;
    services.messages.Show = [this](QWidget*, const Message& message) {
      messages.push_back(message.Text.toStdString());
    };
    services.messages.Ask = [this](QWidget*, const Message& message) {
      messages.push_back(message.Text.toStdString());
      return answerYes;
    };
    services.openLink = [this](const QString& address) {
      links.push_back(address.toStdString());
      return true;
    };
    services.music = &music;
    services.random = &random;
    window = std::make_unique<frmMain>(state, services);
    QString error;
    ASSERT_TRUE(window->Load(&error)) << error.toStdString();
  }

  void Close() { window->close(); }

  int Balls() const {
    int n = 0;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) n += state.Board(x, y) != 0;
    return n;
  }

  TemporaryInstallation install;
  GameState state;
  RecordingMusic music;
  ClockSeededRandom random;
  std::vector<std::string> messages;  // every message and question, in order
  bool answerYes = false;
  std::vector<std::string> links;
  std::unique_ptr<frmMain> window;
};

// The window played as a player plays it: legal moves clicked on the board,
// each turn waited out.
class PlayingWindowTest : public WindowTest {
 protected:
  void ClickCell(Cell c) {
    QTest::mouseClick(window->picMain, Qt::LeftButton, {},
                      QPoint(36 * (CellX(c) - 1) + 18, 36 * (CellY(c) - 1) + 18));
  }

  void WaitForRest() {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          const TurnPhase phase = window->Turn().Phase();
          return phase == TurnPhase::Waiting || phase == TurnPhase::Over;
        },
        10000));
  }

  // Up to `count` legal moves, fewer when the game ends first.
  void PlayMoves(int count) {
    for (int k = 0; k < count && !state.GameOver; ++k) {
      GameState copy = state;
      Cell from = 0, to = 0;
      ASSERT_TRUE(PickRandomMove(copy.Board, copy, picker, from, to));
      ClickCell(from);
      ClickCell(to);
      ASSERT_NO_FATAL_FAILURE(WaitForRest());
    }
  }

  ClockSeededRandom picker;
};

}  // namespace pomavert::test
