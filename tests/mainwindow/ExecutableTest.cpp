// The real program on a portable installation folder under a virtual X
// server: a ball is clicked and moved with xdotool, the game is ended by its
// own close button or by a signal, and the saved game in the folder's data/
// shows the move.
#include <gtest/gtest.h>

#include <QThread>

#include "Installation.h"
#include "RunningGame.h"

namespace pomavert::test {
namespace {

class PortableGame : public RunningGame {
 protected:
  void Launch(const std::string& settings) {
    install.WriteSettings(settings);
    install.WriteSavedGame(OneBallGame());
    RunningGame::Launch(QString(POMAVERT_TEST_INSTALL_DIR) + "/pomavert",
                        {"--folder", QString::fromStdString(install.Folder().string())});
  }

  TemporaryInstallation install;
};

TEST_F(PortableGame, MovesABallOnClicksAndSavesTheGameInItsOwnFolder) {
  ASSERT_NO_FATAL_FAILURE(Launch("[Settings]\nAutoSave=True\nSound=False\nBackgroundMusic=False\n"));
  if (IsSkipped()) return;
  EXPECT_NE(xdotool->Run({"getwindowgeometry", window}).indexOf("530x390"), -1);
  MoveTheBall();
  ASSERT_NO_FATAL_FAILURE(CloseByItsButton());

  ExpectTheMoveSaved(install.ReadSavedGame());
  EXPECT_FALSE(std::filesystem::exists(PlayerData().parent_path()))
      << "a writable folder keeps its files; nothing goes to the player's data folder";
}

// The same move with the keyboard alone: the cursor comes in on the centre
// cell, goes to (1, 1), Space picks the ball, Enter sends it to (3, 1).
TEST_F(PortableGame, MovesABallWithKeysAlone) {
  ASSERT_NO_FATAL_FAILURE(Launch("[Settings]\nAutoSave=True\nSound=False\nBackgroundMusic=False\n"));
  if (IsSkipped()) return;
  xdotool->Keys(window, {"Left", "Left", "Left", "Left", "Left", "Up", "Up", "Up", "Up", "space", "Right",
                         "Right", "Return"});
  QThread::msleep(2500);  // the walk and the three new balls
  ASSERT_NO_FATAL_FAILURE(CloseByItsButton());
  ExpectTheMoveSaved(install.ReadSavedGame());
}

// A logout or a kill ends the game like its close button, sound device open
// or not.
TEST_F(PortableGame, EndsAndSavesOnTerminationSignal) {
  ASSERT_NO_FATAL_FAILURE(Launch("[Settings]\nAutoSave=True\nSound=True\nBackgroundMusic=True\n"));
  if (IsSkipped()) return;
  MoveTheBall();
  game.terminate();

  ASSERT_TRUE(game.waitForFinished(10000)) << "the game ignored SIGTERM";
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  ExpectTheMoveSaved(install.ReadSavedGame());
}

}  // namespace
}  // namespace pomavert::test
