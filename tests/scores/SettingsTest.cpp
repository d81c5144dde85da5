// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "scores/InstallationSettings.h"
#include "scores/Settings.h"

namespace pomavert {
namespace {

// Words match in any letter case with outer spaces ignored, and a number is true unless it is
// zero, so -1 and 2.5 are both on. Text that is neither gives no value instead of false, which
// leaves the fallback to the caller.
TEST(Settings, FlagConversions) {
  struct Case {
    const char* text;
    std::optional<bool> flag;
  };
  for (const Case c : {Case{"True", true}, Case{"true", true}, Case{" TRUE ", true}, Case{"False", false},
                       Case{"fALSE", false}, Case{"0", false}, Case{"-1", true}, Case{"1", true},
                       Case{"2.5", true}, Case{"0.0", false}, Case{"yes", std::nullopt},
                       Case{"", std::nullopt}, Case{"1x", std::nullopt}, Case{"nan", std::nullopt}})
    EXPECT_EQ(ParseFlag(c.text), c.flag) << '"' << c.text << '"';
}

// Ties go to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4. 32767 is the largest 16-bit
// value, and 32768 must give no number instead of wrapping to a negative one.
TEST(Settings, WholeNumbersRoundHalfToEven) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> number;
  };
  for (const Case c : {Case{"3", 3}, Case{" 2 ", 2}, Case{"+4", 4}, Case{"2.5", 2}, Case{"3.5", 4},
                       Case{"4.6", 5}, Case{"-1", -1}, Case{"1e1", 10}, Case{"32767", 32767},
                       Case{"32768", std::nullopt}, Case{"abc", std::nullopt}, Case{"", std::nullopt},
                       Case{"3 4", std::nullopt}, Case{"inf", std::nullopt}})
    EXPECT_EQ(ParseWholeNumber(c.text), c.number) << '"' << c.text << '"';
}

// Points ini at a set.ini that does not exist yet. GoogleTest builds a new fixture for each test,
// so no settings carry over from one test to the next.
class SettingsFileTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  CIniFile ini;
  SettingsFileTest() { ini.File = folder / "set.ini"; }
};

// Nothing writes set.ini here, so these are the values a player gets without a settings file.
TEST_F(SettingsFileTest, MissingFileGivesTheDefaults) {
  const GameSettings s = ReadGameSettings(ini);
  EXPECT_EQ(s.GameLevel, 1);
  EXPECT_FALSE(s.BackgroundMusic);
  EXPECT_FALSE(s.Sound);
  EXPECT_FALSE(s.AutoSave);
  EXPECT_FALSE(s.RankedPlay);
}

// The fraction is rounded half to even first, so 4.5 plays level 4 and 1.5 plays level 2. A level
// out of range is not clamped to the nearest end: 6 gives 1, not 5.
TEST_F(SettingsFileTest, LevelsOutsideOneToFiveOrNotNumbersPlayLevelOne) {
  struct Case {
    const char* text;
    std::int16_t level;
  };
  for (const Case c : {Case{"5", 5}, Case{"4.5", 4}, Case{"2.5", 2}, Case{"1.5", 2}, Case{"0", 1},
                       Case{"6", 1}, Case{"-3", 1}, Case{"abc", 1}, Case{"", 1}, Case{"99999", 1}}) {
    // WriteText truncates the file, so each pass reads a single GameLevel line and nothing from
    // the case before.
    test::WriteText(ini.File, std::string("[Settings]\nGameLevel=") + c.text + "\n");
    EXPECT_EQ(ReadGameSettings(ini).GameLevel, c.level) << '"' << c.text << '"';
  }
}

TEST_F(SettingsFileTest, FlagsReadTheirKeysAndFallBackToOff) {
  // Section and keys are in other letter case than the writers use, yet must be found. The word
  // maybe is no flag, so Sound falls back to off, while -1 counts as on.
  test::WriteText(ini.File, "[settings]\nbackgroundmusic=TRUE\nSound=maybe\nAutoSave=-1\n");
  const GameSettings s = ReadGameSettings(ini);
  EXPECT_TRUE(s.BackgroundMusic);
  EXPECT_FALSE(s.Sound);
  EXPECT_TRUE(s.AutoSave);

  GameState state;
  // The braces give level, music, sound and autosave in that order and leave out RankedPlay. One
  // state serves as both targets, so Level and PendingLevel can both be checked on it.
  ApplyGameSettings({3, true, false, true}, state, state);
  EXPECT_EQ(state.Level, 3);
  EXPECT_EQ(state.PendingLevel, 3);
  EXPECT_TRUE(state.MusicOn);
  EXPECT_FALSE(state.SoundOn);
  EXPECT_TRUE(state.AutoSaveOn);
}

// AutoSave is there beforehand to show that writing other keys keeps it. New keys go to the end of
// the section in the order of the calls, and a nonzero result means the write succeeded.
TEST_F(SettingsFileTest, WritersStoreDecimalLevelAndTrueFalse) {
  test::WriteText(ini.File, "[Settings]\nAutoSave=True\n");
  EXPECT_NE(SaveGameLevel(ini, 3), 0);
  EXPECT_NE(SaveFlag(ini, kBackgroundMusicKey, true), 0);
  EXPECT_NE(SaveFlag(ini, kSoundKey, false), 0);
  EXPECT_EQ(test::ReadText(ini.File),
            "[Settings]\nAutoSave=True\nGameLevel=3\nBackgroundMusic=True\nSound=False\n");
  const GameSettings s = ReadGameSettings(ini);
  EXPECT_EQ(s.GameLevel, 3);
  EXPECT_TRUE(s.BackgroundMusic);
  EXPECT_FALSE(s.Sound);
}

// Unlike a plain flag conversion, a value such as yes has to end up as a definite off, because
// reading the settings replaces a missing flag with the default.
TEST_F(SettingsFileTest, RankedPlayIsOffUnlessSetAndRoundTrips) {
  struct Case {
    const char* text;
    bool on;
  };
  for (const Case c : {Case{"True", true}, Case{"false", false}, Case{"1", true}, Case{"0", false},
                       Case{"yes", false}, Case{"", false}}) {
    test::WriteText(ini.File, std::string("[Settings]\nRankedPlay=") + c.text + "\n");
    EXPECT_EQ(ReadGameSettings(ini).RankedPlay, c.on) << '"' << c.text << '"';
  }
  test::WriteText(ini.File, "[Settings]\nSound=True\n");
  EXPECT_NE(SaveFlag(ini, kRankedPlayKey, true), 0);
  EXPECT_EQ(test::ReadText(ini.File), "[Settings]\nSound=True\nRankedPlay=True\n");
  EXPECT_TRUE(ReadGameSettings(ini).RankedPlay);
  // This time the key exists already, so its value is replaced, and the Sound line next to it must
  // survive both writes.
  EXPECT_NE(SaveFlag(ini, kRankedPlayKey, false), 0);
  EXPECT_FALSE(ReadGameSettings(ini).RankedPlay);
  EXPECT_TRUE(ReadGameSettings(ini).Sound);
}

// The blanks around the equals sign and after the server address must not reach the values.
TEST(InstallationSettingsTest, ReadsTheThreeKeys) {
  test::TempFolder folder;
  test::WriteText(folder / "pomavert.ini",
                  "[Installation]\nScoreServer = http://127.0.0.1:8080/ \nHomePage=https://h.example/\n"
                  "SupportMail=a@b.example\n");
  const InstallationSettings s = ReadInstallationSettings(folder / "pomavert.ini");
  EXPECT_EQ(s.ScoreServer, "http://127.0.0.1:8080/");
  EXPECT_EQ(s.HomePage, "https://h.example/");
  EXPECT_EQ(s.SupportMail, "a@b.example");
  // The configured address ends in a slash, and the joined one must still have just one slash
  // before the path.
  EXPECT_EQ(OnlineTopListAddress(s.ScoreServer), "http://127.0.0.1:8080/pomavert/toplist.asp?level=1");
  EXPECT_EQ(OnlineTopListAddress(""), "");

  const InstallationSettings none = ReadInstallationSettings(folder / "missing.ini");
  EXPECT_EQ(none.ScoreServer, "");
}

}  // namespace
}  // namespace pomavert
