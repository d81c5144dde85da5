// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started on installations whose files are missing, empty,
// cut short, huge, garbage, unreadable, a folder or a named pipe, and with a
// read-only data folder: it starts, takes a move, closes with 0, tells what
// it could not write in its own words, and never loses a high score.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "Installation.h"
#include "TurnFixture.h"
#include "VirtualDisplay.h"
#include "common/Version.h"
#include "platform/Files.h"
#include "scores/TopList.h"

namespace pomavert::test {
namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Empty, Truncated, Huge, Garbage, Unreadable, Folder, Pipe, ReadOnlyData };

const char* DamageName(Damage d) {
  static const char* names[] = {"missing", "empty",  "truncated", "huge",         "garbage",
                                "unreadable", "folder", "named pipe", "read-only data"};
  return names[static_cast<int>(d)];
}

struct BadFile {
  const char* file;  // relative to the installation
  Damage damage;
  bool saveFails;  // the close cannot write the saved game
};

// The user the game runs as: root reads and writes everything, so the game
// runs as "nobody" when the test is root.
constexpr uid_t kNobody = 65534;

bool IsRoot() { return ::geteuid() == 0; }

void Spoil(const fs::path& path, Damage damage) {
  switch (damage) {
    case Damage::Missing: fs::remove(path); break;
    case Damage::Empty: std::ofstream(path, std::ios::trunc); break;
    case Damage::Truncated: fs::resize_file(path, fs::file_size(path) / 2); break;
    case Damage::Huge: fs::resize_file(path, std::uintmax_t{3} << 30); break;
    case Damage::Garbage: {
      std::mt19937 noise(7);
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      for (int i = 0; i < 5000; ++i) out.put(static_cast<char>(noise()));
      break;
    }
    case Damage::Unreadable: fs::permissions(path, fs::perms::none); break;
    case Damage::Folder:
      fs::remove(path);
      fs::create_directories(path / "inside");
      break;
    case Damage::Pipe:
      fs::remove(path);
      ::mkfifo(path.c_str(), 0666);
      break;
    case Damage::ReadOnlyData: break;
  }
}

void HandOver(const fs::path& folder) {
  if (!IsRoot()) return;
  ::chown(folder.c_str(), kNobody, kNobody);
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    ::lchown(entry.path().c_str(), kNobody, kNobody);
}

class BadFilesAtStartUp : public ::testing::TestWithParam<BadFile> {
 protected:
  static void SetUpTestSuite() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString tool = QStandardPaths::findExecutable("xdotool");
    const QString import = QStandardPaths::findExecutable("import");
    if (xvfb.isEmpty() || tool.isEmpty() || import.isEmpty()) return;
    display_ = new VirtualDisplay(xvfb);
    xdotool_ = new Xdotool(tool, display_->Name());
  }
  static void TearDownTestSuite() {
    delete xdotool_;
    delete display_;
    xdotool_ = nullptr;
    display_ = nullptr;
  }

  // The game's window as the player sees it.
  QImage Shot(const QString& window, QString file = {}) const {
    const bool keep = !file.isEmpty();
    if (!keep) file = QString::fromStdString((install.Folder() / "shot.png").string());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_->Name());
    p.setProcessEnvironment(env);
    p.start("import", {"-window", window, file});
    p.waitForFinished(10000);
    QImage image(file);
    if (!keep) fs::remove(file.toStdString());
    return image.copy(192, 64, 324, 324);  // the board
  }

  // The cells that hold something: their middle differs from the empty
  // tile of their kind, the colour most cells of that kind show.
  static std::vector<QPoint> Occupied(const QImage& board) {
    std::map<QRgb, int> counts[2];
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) ++counts[(9 * x + y) % 2][board.pixel(36 * x - 18, 36 * y - 18)];
    QRgb empty[2];
    for (int k = 0; k < 2; ++k)
      empty[k] = std::max_element(counts[k].begin(), counts[k].end(),
                                  [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    std::vector<QPoint> cells;
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y)
        if (board.pixel(36 * x - 18, 36 * y - 18) != empty[(9 * x + y) % 2]) cells.push_back({x, y});
    return cells;
  }

  void ClickCell(const QString& window, QPoint cell) const {
    xdotool_->Run({"mousemove", "--window", window, QString::number(192 + 36 * cell.x() - 18),
                   QString::number(64 + 36 * cell.y() - 18), "click", "1"});
  }

  // Moves a ball one cell, as a player would: a ball found on the screen, then
  // an empty cell beside it. A fixed ball or the blocked cell does not move,
  // so the next one is tried. Returns the board before and after.
  std::pair<std::vector<QPoint>, std::vector<QPoint>> MoveABall(const QString& window) const {
    // The window may be mapped a moment before its first frame is painted.
    auto before = Occupied(Shot(window));
    for (int tries = 0; before.empty() && tries < 30; ++tries) {
      QThread::msleep(100);
      before = Occupied(Shot(window));
    }
    for (const QPoint from : before) {
      for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const QPoint to = from + step;
        if (to.x() < 1 || to.x() > 9 || to.y() < 1 || to.y() > 9) continue;
        if (std::find(before.begin(), before.end(), to) != before.end()) continue;
        ClickCell(window, from);
        ClickCell(window, to);
        QThread::msleep(1200);  // the walk and the three new balls
        const auto after = Occupied(Shot(window));
        if (after != before) return {before, after};
        break;
      }
    }
    return {before, before};
  }

  // The high score file's size and its first bytes, whatever it is now.
  std::pair<std::uintmax_t, std::optional<Bytes>> HighScoreFile() const {
    std::error_code error;
    const auto size = fs::file_size(install.Data("toplist.txt"), error);
    return {error ? 0 : size, ReadFileUpTo(install.Data("toplist.txt"), 2 * kTopListFileSize)};
  }

  TemporaryInstallation install;
  static inline VirtualDisplay* display_ = nullptr;
  static inline Xdotool* xdotool_ = nullptr;
};

TEST_P(BadFilesAtStartUp, StartsPlaysClosesAndLosesNoHighScore) {
  if (!xdotool_ || display_->Name().isEmpty()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick is missing";
  const BadFile& c = GetParam();
  SCOPED_TRACE(std::string(c.file) + ", " + DamageName(c.damage));

  install.WriteSettings("[Settings]\nAutoSave=True\nSound=False\nBackgroundMusic=False\n");
  install.WriteSavedGame(SavedGameWithBoard({"3........", ".........", ".........", "....5....", ".........", ".........",
                                        ".........", ".........", "........1"},
                                       40));
  GameState state;
  ASSERT_TRUE(InsertResult(state, TopListFilesIn(install.Folder() / "data"), 1, "Keeper", 4321, 600));
  const fs::path target = install.Folder() / c.file;
  Spoil(target, c.damage);
  HandOver(install.Folder());
  const fs::path data = install.Folder() / "data";
  if (c.damage == Damage::ReadOnlyData)
    fs::permissions(data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  const auto highScores = HighScoreFile();

  QProcess game;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display_->Name());
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("SDL_AUDIODRIVER", "dummy");
  env.insert("HOME", QString::fromStdString((install.Folder() / "home").string()));
  env.insert("XDG_DATA_HOME", QString::fromStdString((install.Folder() / "home" / "xdg").string()));
  game.setProcessEnvironment(env);
  if (IsRoot())
    game.setChildProcessModifier([] {
      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
    });
  game.start(QString(POMAVERT_TEST_INSTALL_DIR) + "/pomavert",
             {"--folder", QString::fromStdString(install.Folder().string())});
  ASSERT_TRUE(game.waitForStarted(5000));
  const QString window = xdotool_->WaitForWindow(kTitleWithVersion);
  ASSERT_FALSE(window.isEmpty()) << "the game window did not appear";

  const auto [before, after] = MoveABall(window);
  ASSERT_FALSE(before.empty()) << "no ball on the board";
  EXPECT_NE(before, after) << "no move was made";

  xdotool_->ClickAt(window, 508 + 11, 4 + 9);  // the close button
  bool told = false;
  if (!game.waitForFinished(3000)) {
    // A message holds the close: the player reads it and presses Enter.
    told = true;
    xdotool_->Run({"key", "Return"});
  }
  if (game.state() != QProcess::NotRunning && !game.waitForFinished(10000)) {
    Shot(window, "/tmp/pomavert-bad-files-hang.png");
    FAIL() << "the game did not end; its window is in /tmp/pomavert-bad-files-hang.png\n"
           << game.readAllStandardError().toStdString();
  }
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0);
  const std::string errors = game.readAllStandardError().toStdString();
  if (c.saveFails) {
    EXPECT_TRUE(told) << "no message was shown";
    EXPECT_NE(errors.find("Your game could not be saved in "), std::string::npos) << errors;
  }

  if (c.damage == Damage::ReadOnlyData) {
    EXPECT_FALSE(told) << "the player's own data folder should have taken the save";
    EXPECT_TRUE(fs::is_regular_file(install.Folder() / "home" / "xdg" / "pomavert" / "data" / "s.sav"))
        << "the game was not saved in the player's data folder";
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
  }
  EXPECT_EQ(HighScoreFile(), highScores) << "the high score file changed";
  if (c.damage == Damage::Unreadable) fs::permissions(target, fs::perms::owner_all);
}

std::vector<BadFile> Cases() {
  std::vector<BadFile> cases;
  for (const char* file : {"data/set.ini", "data/s.sav", "data/toplist.txt", "pomavert.ini"})
    for (Damage d : {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Huge, Damage::Garbage,
                     Damage::Unreadable, Damage::Folder, Damage::Pipe})
      cases.push_back({file, d, std::string(file) == "data/s.sav" && d == Damage::Folder});
  // A data/ the player may not write in hands the files to the player's
  // own data folder: the game is saved there, and nothing fails.
  cases.push_back({"data", Damage::ReadOnlyData, false});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Installations, BadFilesAtStartUp, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                           std::string name = std::string(info.param.file) + "_" + DamageName(info.param.damage);
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace pomavert::test
