// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Names in any script: the table keeps the Part's 1,920 bytes with the
// closest Windows-1252 spelling, the names file beside it the names as typed.
#include <gtest/gtest.h>

#include <fstream>

#include "Records.h"
#include "TempFolder.h"
#include "platform/CodePage.h"
#include "scores/NameFile.h"
#include "scores/TopList.h"
#include "scores/TrimTrailing.h"
#include "scores/Upload.h"

namespace pomavert {
namespace {

using test::FileBytes;

const std::vector<std::string> kSixScripts = {"Łukasz Żółć", "Андрей", "Νίκος", "Jiří", "さくら", "王小明"};

class FullNames : public ::testing::Test {
 protected:
  test::TempFolder folder;
  TopListFiles files = TopListFilesIn(folder.Path());
  GameState state;

  FullNames() {
    test::Store(files, test::GradedList());
    LoadThresholds(state, ReadTopList(files.List));
  }

  // Level 3's table after the six names were ranked in, best first.
  void InsertSix() {
    for (std::size_t i = 0; i < kSixScripts.size(); ++i)
      ASSERT_TRUE(InsertResult(state, files, 3, kSixScripts[i], static_cast<std::int16_t>(1000 - i), 60));
  }

  std::vector<std::string> ShownNamesOfLevel3(const TopList& list) const {
    std::vector<std::string> names;
    for (std::size_t rank = 1; rank <= kSixScripts.size(); ++rank)
      names.push_back(TrimTrailing(ShownName(list.Entry(3, static_cast<int>(rank)))));
    return names;
  }
};

TEST_F(FullNames, SixScriptsComeBackAsTypedAndTheTableKeepsItsLayout) {
  InsertSix();
  EXPECT_EQ(ShownNamesOfLevel3(ReadTopList(files)), kSixScripts);

  // An older copy of the game reads the table alone: 1,920 bytes, each name
  // 20 bytes of Windows-1252 in its closest spelling.
  const Bytes bytes = FileBytes(files.List);
  ASSERT_EQ(bytes.size(), kTopListFileSize);
  const std::vector<std::string> older = {"Lukasz Zólc", "Andrey", "Nikos", "Jirí", "???", "???"};
  for (std::size_t rank = 1; rank <= older.size(); ++rank) {
    const auto at = (2 * kEntriesPerLevel + rank - 1) * kTopRecordSize + 4;
    const std::string name(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 20);
    EXPECT_EQ(TrimTrailing(Cp1252ToUtf8(name)), older[rank - 1]);
    EXPECT_EQ(name.find_first_not_of(' ', Utf8ToCp1252(older[rank - 1]).size()), std::string::npos);
  }
  EXPECT_EQ(ShownNamesOfLevel3(ReadTopList(files.List)), older);
}

// The names survive every other rewrite: a result on another level, a reset
// of another level, and the upload's marking of entries as sent.
TEST_F(FullNames, OtherRewritesKeepTheNames) {
  InsertSix();
  ASSERT_TRUE(InsertResult(state, files, 1, "Ann", 1000, 1));
  ASSERT_TRUE(ResetTopListLevel(state, files, 2));
  ASSERT_TRUE(RewriteTopList(files, [](TopList& list) {
    for (auto& record : list.Records) record.Sent = kSent;
  }));
  EXPECT_EQ(ShownNamesOfLevel3(ReadTopList(files)), kSixScripts);
  // Pushed out of the table, a name leaves the names file with its entry.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(InsertResult(state, files, 3, "Top", 2000, 1));
  ASSERT_TRUE(InsertResult(state, files, 3, "Top", 2000, 1));
  std::ifstream in(files.Names);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.find("Łukasz"), std::string::npos) << text;
}

// A names file that is missing, damaged or belongs to another table never
// breaks the table: the stored spelling shows, and the next rewrite works.
TEST_F(FullNames, ABadNamesFileLeavesTheStoredNames) {
  InsertSix();
  const std::string good = [&] {
    std::ifstream in(files.Names);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }();
  test::TempFolder other;
  const TopListFiles otherFiles = TopListFilesIn(other.Path());
  test::Store(otherFiles, test::GradedList());
  GameState otherState;
  LoadThresholds(otherState, ReadTopList(otherFiles.List));
  ASSERT_TRUE(InsertResult(otherState, otherFiles, 3, "Łukasz Żółć", 1000, 60));
  const std::string ofAnotherTable = [&] {
    std::ifstream in(otherFiles.Names);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }();

  const std::string key = good.substr(good.find('\n') + 1, 76);
  const struct {
    const char* what;
    std::string text;
    bool exists;
  } cases[] = {
      {"missing", "", false},
      {"empty", "", true},
      {"not UTF-8", good.substr(0, good.size() / 2) + "\xFF\xFE" + good.substr(good.size() / 2), true},
      {"another file", "[Settings]\nGameLevel=3\n", true},
      {"cut in the middle of a line", good.substr(0, good.find('\n') + 40), true},
      {"a name that does not spell as the table's", good.substr(0, good.find('\n') + 1) + key + " Zbigniew\n", true},
      {"of another table", ofAnotherTable, true},
  };
  const std::vector<std::string> stored = ShownNamesOfLevel3(ReadTopList(files.List));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(files.Names);
    if (c.exists) std::ofstream(files.Names, std::ios::binary) << c.text;
    EXPECT_EQ(ShownNamesOfLevel3(ReadTopList(files)), stored);
    EXPECT_EQ(FileBytes(files.List).size(), kTopListFileSize);
  }
  ASSERT_TRUE(InsertResult(state, files, 3, "Μαρία", 5000, 1));
  EXPECT_EQ(TrimTrailing(ShownName(ReadTopList(files).Entry(3, 1))), "Μαρία");
}

// An older copy of the game rewrote by deleting the table, then renaming
// toplist2.txt in; killed between the two, it left only the scratch file.
TEST_F(FullNames, AWholeOlderScratchFileReplacesAMissingTable) {
  const std::filesystem::path older = folder.Path() / "toplist2.txt";
  const Bytes table = FileBytes(files.List);
  const struct {
    const char* what;
    bool tableThere;
    std::size_t scratchBytes;
    bool tableAfter, scratchAfter;
  } cases[] = {
      {"table missing, scratch whole", false, kTopListFileSize, true, false},
      {"table missing, scratch short", false, kTopListFileSize - 40, false, true},
      {"table missing, scratch empty", false, 0, false, true},
      {"table there: the scratch is stale", true, kTopListFileSize, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(files.List);
    if (c.tableThere) std::ofstream(files.List, std::ios::binary).write(reinterpret_cast<const char*>(table.data()), 1920);
    std::ofstream(older, std::ios::binary).write(reinterpret_cast<const char*>(table.data()),
                                                 static_cast<std::streamsize>(c.scratchBytes));
    ClearStaleTopListScratch(files);
    EXPECT_EQ(std::filesystem::exists(files.List), c.tableAfter);
    EXPECT_EQ(std::filesystem::exists(older), c.scratchAfter);
    if (c.tableAfter) {
      EXPECT_EQ(FileBytes(files.List), table);
    }
    std::filesystem::remove(older);
  }
}

}  // namespace
}  // namespace pomavert
