// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a portable installation folder under a virtual X
// server: a ball is clicked and moved with xdotool, the game is ended by its
// own close button or by a signal, and the saved game in the folder's data/
// shows the move; a game played to its end records the name typed on the
// name page in the high score file.
#include <gtest/gtest.h>

#include <QThread>

#include <elf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Installation.h"
#include "RunningGame.h"
#include "scores/TopList.h"
#include "scores/TrimTrailing.h"

namespace pomavert::test {
namespace {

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

// The shared libraries an ELF executable names as needed (its DT_NEEDED
// entries), read from its section table.
std::vector<std::string> NeededLibraries(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Elf64_Ehdr header{};
  if (file.size() < sizeof header) return {};
  file.copy(reinterpret_cast<char*>(&header), sizeof header);
  const auto section = [&](std::size_t i) {
    Elf64_Shdr s{};
    file.copy(reinterpret_cast<char*>(&s), sizeof s, header.e_shoff + i * header.e_shentsize);
    return s;
  };
  std::vector<std::string> needed;
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    const Elf64_Shdr dynamic = section(i);
    if (dynamic.sh_type != SHT_DYNAMIC) continue;
    const Elf64_Shdr names = section(dynamic.sh_link);
    for (std::size_t at = dynamic.sh_offset; at + sizeof(Elf64_Dyn) <= dynamic.sh_offset + dynamic.sh_size;
         at += sizeof(Elf64_Dyn)) {
      Elf64_Dyn entry{};
      file.copy(reinterpret_cast<char*>(&entry), sizeof entry, at);
      if (entry.d_tag == DT_NEEDED) needed.emplace_back(file.c_str() + names.sh_offset + entry.d_un.d_val);
    }
  }
  return needed;
}

// The sound library and the forty it brings are opened once the window is
// up (the music starts a moment later); linked, the system would load them
// all before the program's first line.
TEST(GameExecutable, LinksTheWindowLibrariesButNotTheSoundLibrary) {
  const std::vector<std::string> needed = NeededLibraries(POMAVERT_TEST_INSTALL_DIR "/pomavert");
  ASSERT_NE(std::find(needed.begin(), needed.end(), "libQt6Widgets.so.6"), needed.end())
      << "the program's needed libraries could not be read";
  for (const std::string& library : needed) EXPECT_EQ(library.find("SDL"), std::string::npos) << library;
}

class PortableGame : public RunningGame {
 protected:
  void Launch(const std::string& settings, const SavedGame& saved = OneBallGame()) {
    install.WriteSettings(settings);
    install.WriteSavedGame(saved);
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

// The last move fills the board: "Game over!", then the name page; the name
// typed and Enter put the result first in level 1's table.
TEST_F(PortableGame, PlaysToTheEndAndRecordsTheNameTyped) {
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
