// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <deque>
#include <string>
#include <vector>

#include "Records.h"
#include "TempFolder.h"
#include "dialogs/DialogServices.h"
#include "game/GameState.h"
#include "platform/Files.h"

namespace pomavert::test {

// A high score file of graded tables in a temporary folder, a game state
// whose thresholds come from it, and the messages recorded instead of shown:
// questions take their answers from `answers` (No when it runs out).
class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    test::Store(files, test::GradedList());
    LoadThresholds(state, ReadTopList(files.List));
  }

  DialogServices Services(const std::string& scoreServer = "") {
    DialogServices services;
    services.files = files;
    services.scoreServer = scoreServer;
    services.messages.Show = [this](QWidget*, const Message& message) { shown.push_back(message); };
    services.messages.Ask = [this](QWidget*, const Message& message) {
      shown.push_back(message);
      if (answers.empty()) return false;
      const bool yes = answers.front();
      answers.pop_front();
      return yes;
    };
    services.openLink = [this](const QString& address) {
      links.push_back(address.toStdString());
      return true;
    };
    return services;
  }

  Bytes FileBytes() const { return test::FileBytes(files.List); }

  test::TempFolder folder;
  TopListFiles files = TopListFilesIn(folder.Path());
  GameState state;
  std::vector<Message> shown;
  std::deque<bool> answers;
  std::vector<std::string> links;
};

}  // namespace pomavert::test
