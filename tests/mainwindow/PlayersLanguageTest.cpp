// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started in the desktop's language, as a player starts it:
// its main window, options panel, high score window and a message box show
// on the screen, whole and painted, and not as they show in English.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <filesystem>
#include <map>
#include <set>

#include "RunningGame.h"

namespace pomavert::test {
namespace {

namespace fs = std::filesystem;

// The installation with its translations and without its help page, so that
// the Help button brings up a message box.
fs::path GameFolderIn(const QTemporaryDir& dir, const std::string& name) {
  const fs::path built = POMAVERT_TEST_INSTALL_DIR;
  const fs::path folder = fs::path(dir.path().toStdString()) / name;
  fs::create_directories(folder / "data");
  for (const char* part : {"Image", "Sounds", "translations"})
    fs::copy(built / part, folder / part, fs::copy_options::recursive);
  fs::copy_file(built / "pomavert.ini", folder / "pomavert.ini");
  fs::copy_file(built / "data" / "toplist.txt", folder / "data" / "toplist.txt");
  return folder;
}

class PlayersLanguage : public RunningGame {
 protected:
  // The part of the screen where the game's window lies, with what is open
  // over it.
  QImage Screen(int width, int height) {
    QThread::msleep(800);
    const QString geometry = xdotool->Run({"getwindowgeometry", window});
    const QRegularExpressionMatch at = QRegularExpression(R"(Position: (\d+),(\d+))").match(geometry);
    EXPECT_TRUE(at.hasMatch()) << geometry.toStdString();
    QProcess import;
    import.start("import", {"-display", display->Name(), "-window", "root", "png:-"});
    EXPECT_TRUE(import.waitForFinished(10000));
    const QImage screen = QImage::fromData(import.readAllStandardOutput(), "PNG");
    return screen.copy(at.captured(1).toInt(), at.captured(2).toInt(), width, height);
  }

  // Main window, options panel, high score window (closed with Escape), and
  // the message box of the missing help page, over the main window.
  std::map<std::string, QImage> Windows(const QStringList& settings) {
    environment = settings;
    const fs::path folder = GameFolderIn(home, "game" + std::to_string(++launches));
    std::map<std::string, QImage> shots;
    Launch(POMAVERT_TEST_INSTALL_DIR "/pomavert", {"--folder", QString::fromStdString(folder.string())});
    if (window.isEmpty()) return shots;
    shots["main window"] = Screen(530, 390);
    xdotool->ClickAt(window, 40 + 57, 216 + 15);  // Options
    shots["options panel"] = Screen(530, 390);
    xdotool->ClickAt(window, 187 + 216 + 46, 59 + 240 + 15);  // High Scores
    shots["high score window"] = Screen(530, 390);
    xdotool->Keys(window, {"Escape"});
    xdotool->ClickAt(window, 187 + 16 + 46, 59 + 240 + 15);  // Help
    shots["message box"] = Screen(530, 390);
    xdotool->Keys(window, {"Escape"});
    game.kill();
    game.waitForFinished(5000);
    return shots;
  }

  int launches = 0;
};

// Enough colours and enough spread of grey that the capture is a painted
// window, not a blank screen.
bool Painted(const QImage& picture) {
  std::set<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2) colours.insert(picture.pixel(x, y));
  return colours.size() > 300;
}

struct LanguageCase {
  const char* name;
  QStringList environment;
};

class PlayersLanguageTest : public PlayersLanguage, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(PlayersLanguageTest, EveryWindowShowsInTheDesktopsLanguage) {
  const std::map<std::string, QImage> english = Windows({"LANG=C.UTF-8", "LANGUAGE="});
  if (IsSkipped()) return;
  ASSERT_EQ(english.size(), 4u);
  game.close();
  const std::map<std::string, QImage> translated = Windows(GetParam().environment);
  ASSERT_EQ(translated.size(), 4u);
  for (const auto& [name, shot] : translated) {
    SCOPED_TRACE(name);
    EXPECT_EQ(shot.size(), QSize(530, 390));
    EXPECT_TRUE(Painted(shot)) << "nearly blank";
    // The balls are new in every game: only what covers no ball is compared,
    // the buttons of the main window and the options panel with what opens over it.
    const QRect words = name == "main window" ? QRect(40, 180, 114, 66) : QRect(187, 59, 343, 331);
    EXPECT_NE(shot.copy(words), english.at(name).copy(words)) << "shows as in English";
    if (const QString keep = qEnvironmentVariable("POMAVERT_KEEP_SHOTS"); !keep.isEmpty())
      shot.save(keep + "/" + GetParam().name + "-" + QString::fromStdString(name).replace(' ', '-') + ".png");
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayersLanguageTest,
                         ::testing::Values(LanguageCase{"German", {"LANG=de_DE.UTF-8", "LANGUAGE="}},
                                           LanguageCase{"Japanese", {"LANG=C.UTF-8", "LANGUAGE=ja"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomavert::test
