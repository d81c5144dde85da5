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
#include "game/GameState.h"
#include "mainwindow/BackgroundMusic.h"
#include "RecordingMusic.h"
#include "mainwindow/frmMain.h"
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

}  // namespace pomavert::test
