// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningGame.h"

#include <QStandardPaths>
#include <QThread>

#include "TurnFixture.h"
#include "common/Version.h"

namespace pomavert::test {

// Runs the real program on a virtual X display, plays one move through simulated mouse clicks and
// checks the game it saved. Launch has to come first, because it creates the display, the click
// tool and the window id that the click methods use. MoveTheBall and then CloseByItsButton follow,
// and the saved game is passed to ExpectTheMoveSaved once the program has ended.
SavedGame RunningGame::OneBallGame() {
  return SavedGameWithBoard({"3........", ".........", ".........", ".........", ".........", ".........", ".........",
                        ".........", "........."},
                       40);
}

std::filesystem::path RunningGame::PlayerData() const {
  return std::filesystem::path(home.path().toStdString()) / "xdg" / "pomavert" / "data";
}

void RunningGame::Launch(const QString& program, const QStringList& args) {
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  const QString xdotoolPath = QStandardPaths::findExecutable("xdotool");
  // GTEST_SKIP and ASSERT return from Launch alone, so a caller has to check for a skip or a fatal
  // failure before it clicks.
  if (xvfb.isEmpty() || xdotoolPath.isEmpty()) GTEST_SKIP() << "Xvfb or xdotool is not installed";

  display = std::make_unique<VirtualDisplay>(xvfb);
  ASSERT_FALSE(display->Name().isEmpty()) << "the virtual X server did not start";
  xdotool = std::make_unique<Xdotool>(xdotoolPath, display->Name());

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display->Name());
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("SDL_AUDIODRIVER", "dummy");
  env.insert("HOME", home.path());
  env.insert("XDG_DATA_HOME", home.path() + "/xdg");
  // Applied last, so a test can override the settings above. The value is everything after the
  // first '=': "A=b=c" sets A to "b=c".
  for (const QString& setting : environment) env.insert(setting.section('=', 0, 0), setting.section('=', 1));
  game.setProcessEnvironment(env);
  game.setProcessChannelMode(QProcess::ForwardedChannels);
  game.start(program, args);
  ASSERT_TRUE(game.waitForStarted(5000));
  window = xdotool->WaitForWindow(kTitleWithVersion);
  ASSERT_FALSE(window.isEmpty()) << "the game window did not appear";
}

// The board lies at (192, 64) in the window.
void RunningGame::MoveTheBall() {
  xdotool->ClickAt(window, 192 + 18, 64 + 18);
  // Cells are 36 pixels wide and 18 is half of one, so column 3 is hit at x = 192 + 72 + 18 = 282.
  xdotool->ClickAt(window, 192 + 2 * 36 + 18, 64 + 18);
  QThread::msleep(2500);
}

void RunningGame::CloseByItsButton() {
  xdotool->ClickAt(window, 508 + 11, 4 + 9);
  ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end on its close button";
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0);
}

void RunningGame::ExpectTheMoveSaved(const std::optional<SavedGame>& saved) {
  ASSERT_TRUE(saved) << "no saved game after the close";
  // (1, 1) is not checked: one of the three new balls may land there.
  // Three new balls came only because the ball moved.
  EXPECT_EQ(saved->board[SavedBoardByte(3, 1)], 3);
  int balls = 0;
  for (CellCode code : saved->board) balls += code != 0;
  EXPECT_EQ(balls, 1 + 3);
  // Four balls cannot form a line of five, so the score stays at the 40 it began with.
  EXPECT_EQ(saved->score, 40);
}

}  // namespace pomavert::test
