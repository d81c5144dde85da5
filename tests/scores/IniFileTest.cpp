// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "scores/IniFile.h"

namespace pomavert {
namespace {

using test::ReadText;
using test::WriteText;

// Checks how CIniFile reads, lists, writes and deletes settings in an INI text file. Each test
// gets its own temporary folder with `ini` pointed at set.ini inside it; the test fills that file
// through Fixture() or WriteText, or leaves it missing on purpose. It then calls `ini` and
// compares either the values returned or the file's raw bytes. Values pass through the calls as
// UTF-8 while the file holds Windows-1252, so expected file text uses escapes such as \xEB where
// expected values use ë.
class IniFileTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  CIniFile ini;

  // Only the path is set. A test that does not write the file starts with none, which the tests of
  // defaults and of creating the file rely on.
  IniFileTest() { ini.File = folder / "set.ini"; }

  void Fixture() {
    // The NUL is added as a one-character std::string, because text converted from a plain literal
    // would end at it.
    WriteText(ini.File,
              "; made by hand\n"
              "[Settings]\n"
              "  GameLevel = 3 \n"
              "Empty=\n"
              "Blanks=   \n"
              "Long=" + std::string(300, 'x') + "\n"
              "Nul=a" + std::string(1, '\0') + "b\n"
              "Name=Zo\xEB\n"
              "# unknown=1\n"
              "\n"
              "[Other]\n"
              "a=1\n"
              "bb=2\n");
  }
};

TEST_F(IniFileTest, ReadsValuesOrTheDefault) {
  Fixture();
  struct Case {
    const char *section, *key, *expected;
  };
  for (const Case c : {
           // The line in the file is indented and has blanks around the value as well, so a bare
           // "3" shows that they are trimmed.
           Case{"Settings", "GameLevel", "3"},
           Case{"SETTINGS", "gamelevel", "3"},        // names ignore letter case
           Case{" Settings ", " GameLevel ", "3"},     // and blanks around them
           Case{"Settings", "Empty", "dflt"},          // empty value reads as the default
           Case{"Settings", "Blanks", "dflt"},
           Case{"Settings", "Missing", "dflt"},
           Case{"Missing", "GameLevel", "dflt"},
           Case{"Settings", "Nul", "ab"},              // NUL characters removed
           Case{"Settings", "Name", "Zoë"},            // Windows-1252 in the file
           Case{"Settings", "unknown", "dflt"},        // a comment is not a key
           Case{"Other", "bb", "2"},
       })
    EXPECT_EQ(ini.GetSetting(c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(ini.GetSetting("Settings", "Long", ""), std::string(254, 'x'));
}

// The limit counts characters, not UTF-8 bytes: each é is one byte in the file but two in the
// result, so 254 of them come back as 508 bytes.
TEST_F(IniFileTest, ValuesAreCutTo254Characters) {
  for (const int length : {253, 254, 255, 300}) {
    WriteText(ini.File, "[S]\nk=" + std::string(static_cast<std::size_t>(length), '\xE9') + "\n");
    const std::string value = ini.GetSetting("S", "k", "");
    std::string expected;
    for (int i = 0; i < std::min(length, 254); ++i) expected += "é";
    EXPECT_EQ(value, expected) << length;
  }
}

// No file exists here, so every read falls back to its default and shows how each type is spelled
// as text.
TEST_F(IniFileTest, DefaultsBecomeText) {
  EXPECT_EQ(ini.GetSetting("S", "k", false), "False");
  EXPECT_EQ(ini.GetSetting("S", "k", true), "True");
  EXPECT_EQ(ini.GetSetting("S", "k", 1), "1");
  EXPECT_EQ(ini.GetSetting("S", "k", -20LL), "-20");
  EXPECT_EQ(ini.GetSetting("S", "k", "text"), "text");
  ini.File.clear();
  EXPECT_EQ(ini.GetSetting("S", "k", 7), "7");
}

// The return value counts the names, which start at index 1, so the list is one longer than the
// count. What the caller's list held before is replaced, even when the section or the whole file
// is missing.
TEST_F(IniFileTest, GetSectionListsKeyNamesInFileOrder) {
  Fixture();
  std::vector<std::string> keys{"old"};
  EXPECT_EQ(ini.GetSection("other", keys), 2);
  EXPECT_EQ(keys, (std::vector<std::string>{"", "a", "bb"}));

  EXPECT_EQ(ini.GetSection("Missing", keys), 0);
  EXPECT_EQ(keys, std::vector<std::string>{""});

  std::filesystem::remove(ini.File);
  keys = {"old", "older"};
  EXPECT_EQ(ini.GetSection("Other", keys), 0);
  EXPECT_EQ(keys, std::vector<std::string>{""});
}

TEST_F(IniFileTest, GetSectionStopsWhereTwoThousandFiveHundredCharactersEnd) {
  // Each name takes 11 characters with its NUL; with the closing NUL, 227
  // names fit in 2,500 characters and the 228th would not.
  std::string text = "[Many]\n";
  // 300 names are more than fit: 227 * 11 + 1 = 2,498 characters, while 228 would need 2,509.
  for (int i = 0; i < 300; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "key%07d", i);
    text += std::string(name) + "=v\n";
  }
  WriteText(ini.File, text);
  std::vector<std::string> keys;
  EXPECT_EQ(ini.GetSection("Many", keys), 227);
  ASSERT_EQ(keys.size(), 228u);
  EXPECT_EQ(keys[1], "key0000000");
  // Names are numbered from 0 but stored from index 1, so the 227th and last one is number 226.
  EXPECT_EQ(keys[227], "key0000226");
}

TEST_F(IniFileTest, WriteChangesOnlyItsOwnLine) {
  Fixture();
  const std::string before = ReadText(ini.File);
  EXPECT_NE(ini.SaveSetting("settings", "GAMELEVEL", "4"), 0);
  std::string expected = before;
  // Everything up to the equals sign stays as it was, with the file's own indent and letter case;
  // what follows it, blanks included, gives way to the new value. The 16 characters replaced are
  // the whole old line without its line end.
  expected.replace(expected.find("  GameLevel = 3 "), 16, "  GameLevel =4");
  EXPECT_EQ(ReadText(ini.File), expected);
  EXPECT_EQ(ini.GetSetting("Settings", "GameLevel", ""), "4");
}

TEST_F(IniFileTest, WriteAddsKeysAndSectionsWhereTheyBelong) {
  Fixture();
  EXPECT_NE(ini.SaveSetting("Settings", "Sound", "True"), 0);
  EXPECT_NE(ini.SaveSetting("New", "Key", "Zoë"), 0);
  const std::string text = ReadText(ini.File);
  // The new key follows the section's last line, before the blank line.
  EXPECT_NE(text.find("# unknown=1\nSound=True\n\n[Other]\n"), std::string::npos) << text;
  // A section not yet in the file goes to the end after a blank line, and ë is written as the
  // single byte 0xEB.
  EXPECT_NE(text.find("bb=2\n\n[New]\nKey=Zo\xEB\n"), std::string::npos) << text;
  EXPECT_EQ(text.rfind("; made by hand\n", 0), 0u);
  EXPECT_EQ(ini.GetSetting("new", "key", ""), "Zoë");
  EXPECT_EQ(ini.GetSetting("Other", "a", ""), "1");
}

TEST_F(IniFileTest, WriteCreatesTheFileAndReplacesItWhole) {
  EXPECT_NE(ini.SaveSetting("Settings", "GameLevel", "2"), 0);
  EXPECT_EQ(ReadText(ini.File), "[Settings]\nGameLevel=2\n");
  // Counts the folder's entries: set.ini must be the only one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
      << "no temporary file may be left";
}

// The carriage return is not part of the value read, and an added line takes the file's own line
// end.
TEST_F(IniFileTest, WindowsLineEndsAreKept) {
  WriteText(ini.File, "[S]\r\na=1\r\n");
  EXPECT_EQ(ini.GetSetting("S", "a", ""), "1");
  ini.SaveSetting("S", "b", "2");
  EXPECT_EQ(ReadText(ini.File), "[S]\r\na=1\r\nb=2\r\n");
}

TEST_F(IniFileTest, WritesThatWouldBreakTheFileAreRefused) {
  Fixture();
  const std::string before = ReadText(ini.File);
  // A line break in the value would open a section of its own, "a=b" would read back as key "a", a
  // "]" would end the section name early, and a blank key has no name left after trimming. Each
  // must return 0 and leave the bytes alone.
  EXPECT_EQ(ini.SaveSetting("Settings", "Sound", "True\n[Evil]\nx=1"), 0);
  EXPECT_EQ(ini.SaveSetting("Settings", "a=b", "1"), 0);
  EXPECT_EQ(ini.SaveSetting("Set]tings", "a", "1"), 0);
  EXPECT_EQ(ini.SaveSetting("Settings", " ", "1"), 0);
  EXPECT_EQ(ReadText(ini.File), before);

  ini.File = folder / "no such folder" / "set.ini";
  EXPECT_EQ(ini.SaveSetting("Settings", "Sound", "True"), 0);
}

// A settings file that is there but cannot be read must not be replaced by
// one that holds only the key being written.
TEST_F(IniFileTest, UnreadableFileIsNeverReplaced) {
  Fixture();
  const std::string before = ReadText(ini.File);
  // Anyone may create and rename files in the folder, so only the unreadable file itself can keep
  // the writer from replacing it.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  std::filesystem::permissions(ini.File, std::filesystem::perms::none);

  // Run without privileges, because root reads a file whatever its permission bits say.
  const int written = test::RunUnprivileged([&] {
    CIniFile other = ini;
    const bool saved = other.SaveSetting("Settings", "Sound", "True") != 0;
    other.DeleteSection("Other");
    return saved ? 1 : 0;
  });
  EXPECT_EQ(written, 0);

  // The test itself must be able to read the file again before it can compare.
  std::filesystem::permissions(ini.File, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(ReadText(ini.File), before);
}

TEST_F(IniFileTest, DeleteSectionRemovesItsLinesOnly) {
  Fixture();
  ini.DeleteSection("SETTINGS");
  // The section goes from its header up to the next header, with the comment and blank line in
  // between; the comment above the header stays.
  EXPECT_EQ(ReadText(ini.File), "; made by hand\n[Other]\na=1\nbb=2\n");
  ini.DeleteSection("Missing");
  EXPECT_EQ(ReadText(ini.File), "; made by hand\n[Other]\na=1\nbb=2\n");
}

}  // namespace
}  // namespace pomavert
