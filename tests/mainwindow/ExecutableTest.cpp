// The real program under a virtual X server: a ball is clicked and moved
// with xdotool, the game is ended by its own close button or by a signal, and
// the saved game shows the move.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <chrono>
#include <memory>

#include "Installation.h"
#include "TurnFixture.h"
#include "VirtualDisplay.h"

namespace pomavert::test {
namespace {

// The game on a temporary installation whose board holds one ball of colour 3
// on (1, 1) and a score of 40, under its own virtual X server.
class RunningGame : public ::testing::Test {
 protected:
  void Launch(const std::string& settings) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xdotoolPath = QStandardPaths::findExecutable("xdotool");
    if (xvfb.isEmpty() || xdotoolPath.isEmpty()) GTEST_SKIP() << "Xvfb or xdotool is not installed";

    install.WriteSettings(settings);
    install.WriteSavedGame(SavedGameWithBoard({"3........", ".........", ".........", ".........", ".........",
                                          ".........", ".........", ".........", "........."},
                                         40));
    display = std::make_unique<VirtualDisplay>(xvfb);
    ASSERT_FALSE(display->Name().isEmpty()) << "the virtual X server did not start";
    xdotool = std::make_unique<Xdotool>(xdotoolPath, display->Name());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display->Name());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("SDL_AUDIODRIVER", "dummy");
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QString(POMAVERT_TEST_INSTALL_DIR) + "/pomavert",
               {"--folder", QString::fromStdString(install.Folder().string())});
    ASSERT_TRUE(game.waitForStarted(5000));
    window = xdotool->WaitForWindow("Pomavert 1.10");
    ASSERT_FALSE(window.isEmpty()) << "the game window did not appear";
  }

  // The board lies at (192, 64) in the window: the ball on (1, 1) to (3, 1).
  void MoveTheBall() {
    xdotool->ClickAt(window, 192 + 18, 64 + 18);
    xdotool->ClickAt(window, 192 + 2 * 36 + 18, 64 + 18);
    QThread::msleep(2500);  // the walk and the three new balls
  }

  void ExpectTheMoveSaved() {
    const auto saved = install.ReadSavedGame();
    ASSERT_TRUE(saved) << "no saved game after the close";
    EXPECT_EQ(saved->board[SavedBoardByte(1, 1)], 0);
    EXPECT_EQ(saved->board[SavedBoardByte(3, 1)], 3);
    int balls = 0;
    for (CellCode code : saved->board) balls += code != 0;
    EXPECT_EQ(balls, 1 + 3);
    EXPECT_EQ(saved->score, 40);
  }

  TemporaryInstallation install;
  std::unique_ptr<VirtualDisplay> display;
  std::unique_ptr<Xdotool> xdotool;
  QProcess game;
  QString window;
};

TEST_F(RunningGame, MovesABallOnClicksAndSavesTheGameOnClose) {
  ASSERT_NO_FATAL_FAILURE(Launch("[Settings]\nAutoSave=True\nSound=False\nBackgroundMusic=False\n"));
  if (IsSkipped()) return;
  EXPECT_NE(xdotool->Run({"getwindowgeometry", window}).indexOf("530x390"), -1);
  MoveTheBall();
  xdotool->ClickAt(window, 508 + 11, 4 + 9);  // the close button

  ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end on its close button";
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0);
  ExpectTheMoveSaved();
}

// A logout or a kill ends the game like its close button, sound device open
// or not.
TEST_F(RunningGame, EndsAndSavesOnTerminationSignal) {
  ASSERT_NO_FATAL_FAILURE(Launch("[Settings]\nAutoSave=True\nSound=True\nBackgroundMusic=True\n"));
  if (IsSkipped()) return;
  MoveTheBall();
  game.terminate();

  ASSERT_TRUE(game.waitForFinished(10000)) << "the game ignored SIGTERM";
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  ExpectTheMoveSaved();
}

}  // namespace
}  // namespace pomavert::test
