// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/PlayerData.h"
#include "platform/ProgramFolder.h"
#include "TempFolder.h"

namespace pomavert {
namespace {

namespace fs = std::filesystem;

// Checks where a player's data folder lies and how it is set up at the start. The location comes
// from two environment values alone; the later tests build an installation in a temporary folder,
// set the program folder with its kind, and then settle the data folder. That order matters,
// because settling depends on the kind and decides where InstallPath leads afterwards.
TEST(PlayerDataFolder, FollowsXdgDataHomeElseTheHomeFolder) {
  // An absolute data home wins, then an absolute home folder with .local/share below it. An empty
  // or relative value counts as not set, and with neither usable there is no folder.
  const struct {
    PlayerEnvironment env;
    std::optional<fs::path> folder;
  } cases[] = {
      {{"/x/data", "/home/ann"}, fs::path("/x/data/pomavert/data")},
      {{"", "/home/ann"}, fs::path("/home/ann/.local/share/pomavert/data")},
      {{"relative/data", "/home/ann"}, fs::path("/home/ann/.local/share/pomavert/data")},
      {{"/x", ""}, fs::path("/x/pomavert/data")},
      {{"", ""}, std::nullopt},
      {{"", "not/absolute"}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlayerDataFolder(c.env), c.folder) << c.env.xdgDataHome << " | " << c.env.home;
}

// An installation with the shipped settings and high score files, and a
// player's data home beside it.
class SettleDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder is shared by the whole process, so it is kept here before a test changes
    // it.
    saved_ = ProgramFolder();
    fs::create_directories(Install() / "data");
    Write(Install() / "data" / "set.ini", "[Settings]\nGameLevel=1\n");
    Write(Install() / "data" / "toplist.txt", "shipped scores");
  }
  void TearDown() override { SetProgramFolder(saved_); }

  fs::path Install() const { return root_ / "install"; }
  // This has to match what PlayerDataFolder makes of Env(): the data home with pomavert/data below
  // it.
  fs::path Own() const { return root_ / "xdg" / "pomavert" / "data"; }
  PlayerEnvironment Env() const { return {(root_ / "xdg").string(), (root_ / "home").string()}; }
  // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper, not
  // the calling test.
  static void Write(const fs::path& file, std::string_view text) { ASSERT_TRUE(WriteFileAtomically(file, text)); }
  static std::string Text(const fs::path& file) {
    const auto bytes = ReadWholeFile(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<missing>";
  }

  fs::path saved_;
  test::TempFolder root_;
};

TEST_F(SettleDataFolderTest, APortableFolderKeepsItsOwnData) {
  SetProgramFolder(Install(), FolderKind::Portable);
  EXPECT_EQ(SettleDataFolder(Env()), std::nullopt);
  EXPECT_EQ(InstallPath("\\data\\set.ini"), Install() / "data" / "set.ini");
  // A portable copy must not even create the player's data home.
  EXPECT_FALSE(fs::exists(root_ / "xdg"));
}

TEST_F(SettleDataFolderTest, ASharedInstallationSeedsAPrivateFolderOfThePlayer) {
  SetProgramFolder(Install(), FolderKind::Shared);
  // No value means there is nothing to warn the player about.
  EXPECT_EQ(SettleDataFolder(Env()), std::nullopt);

  EXPECT_EQ(InstallPath("\\data\\toplist.txt"), Own() / "toplist.txt");
  EXPECT_EQ(InstallPath("data"), Own());
  // Only paths under data move to the player's folder; other files are still found in the
  // installation.
  EXPECT_EQ(InstallPath("pomavert.ini"), Install() / "pomavert.ini") << "read-only files stay installed";
  EXPECT_EQ(Text(Own() / "toplist.txt"), "shipped scores");
  EXPECT_EQ(Text(Own() / "set.ini"), "[Settings]\nGameLevel=1\n");
  // The folder above data is private as well. The mask leaves out special bits such as
  // set-group-ID, which a folder can inherit.
  for (const fs::path& folder : {Own(), Own().parent_path()})
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  EXPECT_EQ(fs::status(Own() / "toplist.txt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// A damaged or unreadable file of the player is theirs to keep; the next
// start must not bring the installation's copies over anything they have.
TEST_F(SettleDataFolderTest, NeverCopiesOverWhatThePlayerHas) {
  fs::create_directories(Own());
  // The length is given because the text starts with a zero byte: 1 + 1 + 8 characters make 10.
  Write(Own() / "set.ini", std::string("\x00\xff garbage", 10));
  Write(Own() / "toplist.txt", "the player's scores");
  // The installation ships no saved game, so this one shows that files without a shipped
  // counterpart are left alone too.
  Write(Own() / "s.sav", "short");
  SetProgramFolder(Install(), FolderKind::Shared);
  EXPECT_EQ(SettleDataFolder(Env()), std::nullopt);

  EXPECT_EQ(Text(Own() / "set.ini"), std::string("\x00\xff garbage", 10));
  EXPECT_EQ(Text(Own() / "toplist.txt"), "the player's scores");
  EXPECT_EQ(Text(Own() / "s.sav"), "short");
}

TEST_F(SettleDataFolderTest, WithoutAPlaceOfItsOwnThePlayerIsToldAndTheInstallationServes) {
  SetProgramFolder(Install(), FolderKind::Shared);
  fs::create_directories(root_.Path());
  // A plain file in this place makes it impossible to create folders below it, whatever rights the
  // test runs with.
  Write(root_ / "xdg", "a file where the folder should be");
  const auto warning = SettleDataFolder(Env());
  ASSERT_TRUE(warning);
  EXPECT_NE(warning->find((root_ / "xdg").string()), std::string::npos) << *warning;
  EXPECT_EQ(DataFolder(), Install() / "data");

  // An environment that names no usable place must give a warning too, not pass silently.
  EXPECT_TRUE(SettleDataFolder({"", ""}));
}

}  // namespace
}  // namespace pomavert
