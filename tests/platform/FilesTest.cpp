// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/Files.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"

namespace pomavert {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  fs::path File(const std::string& name) const { return folder_ / name; }
  std::string Text(const fs::path& path) const {
    const auto bytes = ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<missing>";
  }
  void Put(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
  int Entries() const { return static_cast<int>(std::distance(fs::directory_iterator(folder_.Path()), {})); }

  test::TempFolder folder_;
};

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoScratch) {
  ASSERT_TRUE(WriteFileAtomically(File("toplist.txt"), std::string_view("old contents")));
  ASSERT_TRUE(WriteFileAtomically(File("toplist.txt"), std::string_view("new")));
  EXPECT_EQ(Text(File("toplist.txt")), "new");
  EXPECT_EQ(Entries(), 1);
  ASSERT_TRUE(WriteFileAtomically(File("toplist.txt"), std::string_view("")));
  EXPECT_EQ(Text(File("toplist.txt")), "");
  EXPECT_EQ(Entries(), 1);
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileAndNoScratch) {
  ASSERT_TRUE(WriteFileAtomically(File("s.sav"), std::string_view("the old game")));
  // The folder is missing.
  EXPECT_FALSE(WriteFileAtomically(File("gone/s.sav"), std::string_view("new")));
  {
    // The disk takes no more than 4 bytes.
    test::FileSizeLimit full(4);
    EXPECT_FALSE(WriteFileAtomically(File("s.sav"), std::string_view("the new game")));
  }
  EXPECT_EQ(Text(File("s.sav")), "the old game");
  // A folder stands where the file goes.
  fs::create_directories(File("dir/inner"));
  EXPECT_FALSE(WriteFileAtomically(File("dir"), std::string_view("new")));
  EXPECT_TRUE(fs::is_directory(File("dir/inner")));
  EXPECT_EQ(Entries(), 2);  // s.sav and dir: no scratch file left
}

// Scratch files of older versions had fixed names; one left behind as a
// folder, or as a file nobody may write, must not stop later writes.
TEST_F(FilesTest, LeftoverScratchOfTheOldNameDoesNotStopWrites) {
  fs::create_directory(File("s.sav.tmp"));
  Put("set.ini.tmp", "x");
  fs::permissions(File("set.ini.tmp"), fs::perms::none);
  EXPECT_TRUE(WriteFileAtomically(File("s.sav"), std::string_view("game")));
  EXPECT_TRUE(WriteFileAtomically(File("set.ini"), std::string_view("[Settings]")));
  EXPECT_EQ(Text(File("s.sav")), "game");
  EXPECT_EQ(Text(File("set.ini")), "[Settings]");
}

// Two copies of the game closing at once on one folder: each write either
// lands whole or is overtaken by the other, and none reports a failure.
TEST_F(FilesTest, WritesAtTheSameTimeAllSucceed) {
  const std::string first(5000, 'a'), second(3000, 'b');
  int failures = 0;
  std::thread other([&] {
    for (int i = 0; i < 200; ++i) failures += !WriteFileAtomically(File("toplist.txt"), second);
  });
  for (int i = 0; i < 200; ++i) failures += !WriteFileAtomically(File("toplist.txt"), first);
  other.join();
  EXPECT_EQ(failures, 0);
  const std::string last = Text(File("toplist.txt"));
  EXPECT_TRUE(last == first || last == second);
  EXPECT_EQ(Entries(), 1);
}

TEST_F(FilesTest, StaleScratchFilesAreClearedAndNothingElse) {
  struct Case {
    const char* name;
    bool folder;
    bool cleared;
  };
  const Case cases[] = {
      {"s.sav.Ab12Cd.tmp", false, true},  {"s.sav.tmp", false, true},    {"toplist2.txt", false, true},
      {"s.sav.tmp.d", true, false},       {"s.sav", false, false},        {"s.sav.Ab12C.tmp", false, false},
      {"s.savX.Ab12Cd.tmp", false, false}, {"toplist.txt.Ab12Cd.tmp", false, false}, {"s.sav.A-12Cd.tmp", false, false},
  };
  for (const auto& c : cases) {
    if (c.folder)
      fs::create_directory(File(c.name));
    else
      Put(c.name, "x");
  }
  // A write in progress in another copy of the game holds its scratch file.
  Put("s.sav.Live00.tmp", "being written");
  const int held = ::open(File("s.sav.Live00.tmp").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // A folder of the old scratch name is not the game's to remove.
  fs::create_directory(File("set.ini.tmp"));

  const fs::path older[] = {File("toplist2.txt")};
  ClearStaleScratchFiles(File("s.sav"), older);
  ClearStaleScratchFiles(File("set.ini"));
  ::close(held);

  for (const auto& c : cases) EXPECT_EQ(fs::exists(File(c.name)), !c.cleared) << c.name;
  EXPECT_TRUE(fs::exists(File("s.sav.Live00.tmp")));
  EXPECT_TRUE(fs::is_directory(File("set.ini.tmp")));
}

TEST_F(FilesTest, ReadAndRemove) {
  EXPECT_EQ(ReadWholeFile(File("none")), std::nullopt);
  const Bytes bytes = {0, 1, 2, 255, 0};
  ASSERT_TRUE(WriteFileAtomically(File("b"), bytes));
  EXPECT_EQ(ReadWholeFile(File("b")), bytes);
  EXPECT_EQ(ReadFileUpTo(File("b"), 3), Bytes({0, 1, 2}));
  EXPECT_TRUE(RemoveFileIfExists(File("b")));
  EXPECT_FALSE(fs::exists(File("b")));
  EXPECT_TRUE(RemoveFileIfExists(File("b")));
}

// Only what the format can hold is read, whatever the size on disk.
TEST_F(FilesTest, AHugeFileIsReadOnlyUpToTheLimit) {
  {
    std::ofstream(File("s.sav")) << "";
  }
  fs::resize_file(File("s.sav"), std::uintmax_t{3} << 30);  // 3 GiB, sparse
  const auto head = ReadFileUpTo(File("s.sav"), 88);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->size(), 88u);
}

// A folder, a named pipe with no writer, or a device in place of a file
// reads as nothing, at once. Each read runs in a child process that an alarm
// ends, so a read that blocks fails the test instead of hanging it.
TEST_F(FilesTest, SpecialFilesReadAsNothingWithoutBlocking) {
  fs::create_directory(File("folder"));
  ASSERT_EQ(::mkfifo(File("pipe").c_str(), 0644), 0);
  const fs::path cases[] = {File("folder"), File("pipe"), "/dev/zero", "/dev/null"};
  for (const auto& path : cases) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(5);
      ::_exit(ReadFileUpTo(path, 1920) ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << path << " blocked the read";
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << path << " was read as a file";
    }
  }
}

}  // namespace
}  // namespace pomavert
