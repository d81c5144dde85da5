// The real program under a virtual X server: a ball is clicked and moved
// with xdotool, the game is ended by its own close button or by a signal, and
// the saved game shows the move; a game played to its end records the name
// typed on the name page in the high score file.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <chrono>
#include <memory>

#include "Installation.h"
#include "TurnFixture.h"
#include "scores/TopList.h"
#include "scores/Upload.h"

namespace pomavert::test {
namespace {

class VirtualDisplay {
 public:
  explicit VirtualDisplay(const QString& xvfb) {
    server_.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    if (!server_.waitForStarted(5000)) return;
    for (int i = 0; i < 100 && !server_.canReadLine(); ++i) server_.waitForReadyRead(100);
    const QString number = QString::fromUtf8(server_.readLine()).trimmed();
    if (!number.isEmpty()) display_ = ":" + number;
  }
  ~VirtualDisplay() {
    server_.terminate();
    if (!server_.waitForFinished(3000)) server_.kill();
  }
  const QString& Name() const { return display_; }

 private:
  QProcess server_;
  QString display_;
};

class Xdotool {
 public:
  Xdotool(QString program, QString display) : program_(std::move(program)), display_(std::move(display)) {}

  QString Run(const QStringList& args) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    p.setProcessEnvironment(env);
    p.start(program_, args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }

  // The id of the visible window with this title (and this size, "WxH",
  // when given), waiting up to ten seconds.
  QString WaitForWindow(const QString& title, const QString& size = {}) const {
    for (int i = 0; i < 100; ++i) {
      const QString ids = Run({"search", "--onlyvisible", "--name", "^" + title + "$"});
      for (const QString& id : ids.split('\n', Qt::SkipEmptyParts))
        if (size.isEmpty() || Run({"getwindowgeometry", id}).contains(size)) return id;
      QThread::msleep(100);
    }
    return {};
  }

  void Type(const QString& text) const {
    Run({"type", "--delay", "40", text});
    QThread::msleep(200);
  }

  void ClickAt(const QString& window, int x, int y) const {
    Run({"mousemove", "--window", window, QString::number(x), QString::number(y)});
    QThread::msleep(150);
    Run({"click", "1"});
    QThread::msleep(350);
  }

 private:
  QString program_;
  QString display_;
};

const SavedGame kOneBall = SavedGameWithBoard(
    {"3........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
     "........."},
    40);

// A board with three free cells, (2, 9), (5, 5) and (9, 1), and no line in
// reach: moving the ball on (1, 9) to (2, 9) lets the three new balls fill
// it. 120 points in an hour.
SavedGame AlmostFullBoard() {
  SavedGame game;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) game.board[SavedBoardByte(x, y)] = static_cast<CellCode>(1 + (x + 2 * y) % 7);
  for (const auto& [x, y] : {std::pair{2, 9}, {5, 5}, {9, 1}}) game.board[SavedBoardByte(x, y)] = Empty;
  game.score = 120;
  game.seconds = 3600;
  return game;
}

// The game on a temporary installation with a saved game (by default one
// ball of colour 3 on (1, 1) and a score of 40), under its own virtual X
// server.
class RunningGame : public ::testing::Test {
 protected:
  void Launch(const std::string& settings, const SavedGame& saved = kOneBall) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xdotoolPath = QStandardPaths::findExecutable("xdotool");
    if (xvfb.isEmpty() || xdotoolPath.isEmpty()) GTEST_SKIP() << "Xvfb or xdotool is not installed";

    install.WriteSettings(settings);
    install.WriteSavedGame(saved);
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

// The last move fills the board: "Game over!", then the name page; the name
// typed and Enter put the result first in level 1's table.
TEST_F(RunningGame, PlaysToTheEndAndRecordsTheNameTyped) {
  ASSERT_NO_FATAL_FAILURE(
      Launch("[Settings]\nAutoSave=True\nSound=False\nBackgroundMusic=False\nGameLevel=1\n", AlmostFullBoard()));
  if (IsSkipped()) return;
  xdotool->ClickAt(window, 192 + 18, 64 + 8 * 36 + 18);
  xdotool->ClickAt(window, 192 + 36 + 18, 64 + 8 * 36 + 18);

  const QString box = xdotool->WaitForWindow("Pomavert", "290x160");
  ASSERT_FALSE(box.isEmpty()) << "no \"Game over!\" box";
  xdotool->ClickAt(box, 104 + 39, 120 + 13);  // OK
  const QString dialog = xdotool->WaitForWindow("Pomavert", "305x220");
  ASSERT_FALSE(dialog.isEmpty()) << "no name page";
  xdotool->ClickAt(dialog, 65 + 88, 33 + 64 + 12);  // the name box
  xdotool->Type("Ann Lee");
  xdotool->Run({"key", "Return"});
  QThread::msleep(500);
  xdotool->ClickAt(window, 508 + 11, 4 + 9);  // the close button

  ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end on its close button";
  const TopList list = ReadTopList(install.Data("toplist.txt"));
  EXPECT_EQ(list.Entry(1, 1).EntryName, "Ann Lee             ");
  EXPECT_EQ(DecodeScore(list.Entry(1, 1)), 120);
  EXPECT_EQ(list.Entry(1, 1).Sent, kNotSent);
  EXPECT_EQ(TrimTrailing(list.Entry(1, 2).EntryName), kResetEntryName) << "the shipped entries move down";
  EXPECT_FALSE(install.ReadSavedGame()) << "a finished game is not kept";
}

}  // namespace
}  // namespace pomavert::test
