// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "Records.h"
#include "scores/InstallationSettings.h"
#include "scores/Settings.h"

namespace pomavert {
namespace {

// The shipped folder is checked for exact content. The installed one is checked only for presence
// and table size, since its files may be the player's own by now.
const std::filesystem::path kShipped = SCORES_SHIPPED_DIR;
const std::filesystem::path kInstalled = SCORES_INSTALL_DIR;

// The size and Recovered checks matter: ReadTopList fills lost records with reset entries, so a
// short or missing file would otherwise pass every check in the loop.
TEST(ShippedFiles, TopListHoldsFortyEightResetEntries) {
  const Bytes bytes = test::FileBytes(kShipped / "data" / "toplist.txt");
  ASSERT_EQ(bytes.size(), kTopListFileSize);
  const TopList list = ReadTopList(kShipped / "data" / "toplist.txt");
  EXPECT_EQ(list.Recovered, 0);
  for (const TopRecord& record : list.Records) {
    EXPECT_EQ(record.EntryName, FitEntryName(kResetEntryName));
    EXPECT_EQ(DecodeScore(record), 10);
    EXPECT_EQ(record.PlaySeconds, 900);
    EXPECT_EQ(record.Sent, kSent);
    // The divisor is drawn at random for each entry, so only its range can be tested; a draw of
    // 0.5, for instance, gives 125.
    EXPECT_GE(record.ScoreDivisor, 50);
    EXPECT_LE(record.ScoreDivisor, 200);
    EXPECT_GT(record.EntryDate, 46000.0);  // made in 2025 or later
  }
}

// The shipped file turns music, sound and autosave on, while a missing file leaves them off, so
// this also shows that the file was really read.
TEST(ShippedFiles, SettingsAndInstallationFiles) {
  CIniFile set;
  set.File = kShipped / "data" / "set.ini";
  const GameSettings s = ReadGameSettings(set);
  EXPECT_EQ(s.GameLevel, 1);
  EXPECT_TRUE(s.BackgroundMusic);
  EXPECT_TRUE(s.Sound);
  EXPECT_TRUE(s.AutoSave);

  CIniFile installation;
  installation.File = kShipped / "pomavert.ini";
  std::vector<std::string> keys;
  // Names start at index 1 with an unused element before them, so three keys make a list of four.
  EXPECT_EQ(installation.GetSection("Installation", keys), 3);
  EXPECT_EQ(keys, (std::vector<std::string>{"", "ScoreServer", "HomePage", "SupportMail"}));
}

// The build puts the three files into the installation folder (and keeps
// the player's own copies once they exist).
TEST(ShippedFiles, InstallationFolderHasThem) {
  EXPECT_TRUE(std::filesystem::exists(kInstalled / "data" / "set.ini"));
  EXPECT_TRUE(std::filesystem::exists(kInstalled / "pomavert.ini"));
  EXPECT_EQ(test::FileBytes(kInstalled / "data" / "toplist.txt").size(), kTopListFileSize);
}

}  // namespace
}  // namespace pomavert
