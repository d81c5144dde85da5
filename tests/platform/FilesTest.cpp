#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Files.h"

namespace pomavert {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pomavert-files-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path File(const char* name) const { return folder_ / name; }
  std::string Text(const fs::path& path) const {
    const auto bytes = ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<missing>";
  }
  int Entries() const { return static_cast<int>(std::distance(fs::directory_iterator(folder_), {})); }

  fs::path folder_;
};

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoScratch) {
  ASSERT_TRUE(WriteFileAtomically(File("toplist.txt"), std::string_view("old contents")));
  ASSERT_TRUE(WriteFileAtomically(File("toplist.txt"), std::string_view("new"), File("toplist2.txt")));
  EXPECT_EQ(Text(File("toplist.txt")), "new");
  EXPECT_EQ(Entries(), 1);
  ASSERT_TRUE(WriteFileAtomically(File("toplist.txt"), std::string_view("")));
  EXPECT_EQ(Text(File("toplist.txt")), "");
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFile) {
  ASSERT_TRUE(WriteFileAtomically(File("s.sav"), std::string_view("the old game")));
  // The scratch file cannot be made: its folder is missing, or a folder has its name.
  EXPECT_FALSE(WriteFileAtomically(File("s.sav"), std::string_view("new"), File("gone/s.tmp")));
  fs::create_directory(File("s.sav.tmp"));
  EXPECT_FALSE(WriteFileAtomically(File("s.sav"), std::string_view("new")));
  EXPECT_EQ(Text(File("s.sav")), "the old game");
  // The target cannot be replaced: a folder stands there. The scratch is cleaned up.
  fs::create_directories(File("dir/inner"));
  EXPECT_FALSE(WriteFileAtomically(File("dir"), std::string_view("new"), File("dir.scratch")));
  EXPECT_FALSE(fs::exists(File("dir.scratch")));
  EXPECT_TRUE(fs::is_directory(File("dir/inner")));
}

TEST_F(FilesTest, ReadAndRemove) {
  EXPECT_EQ(ReadWholeFile(File("none")), std::nullopt);
  const Bytes bytes = {0, 1, 2, 255, 0};
  ASSERT_TRUE(WriteFileAtomically(File("b"), bytes));
  EXPECT_EQ(ReadWholeFile(File("b")), bytes);
  EXPECT_TRUE(RemoveFileIfExists(File("b")));
  EXPECT_FALSE(fs::exists(File("b")));
  EXPECT_TRUE(RemoveFileIfExists(File("b")));
}

TEST_F(FilesTest, AFolderOrALargeFileReadsSafely) {
  fs::create_directory(File("set.ini"));
  EXPECT_EQ(ReadWholeFile(File("set.ini")), std::nullopt);
  Bytes big(10000);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(WriteFileAtomically(File("big"), big));
  EXPECT_EQ(ReadWholeFile(File("big")), big);
}

}  // namespace
}  // namespace pomavert
