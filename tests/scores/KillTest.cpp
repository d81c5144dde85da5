// The high score file under SIGKILL at random moments of its rewrite: after
// every kill it is the old file or a newer one, whole, and the next start
// clears what the killed write left and writes again.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "Records.h"
#include "TempFolder.h"
#include "scores/TopList.h"
#include "tests/KillWhileWriting.h"

namespace pomavert {
namespace {

using namespace std::chrono_literals;

// Every rewrite stamps all 48 records with its number, so a file mixed from
// two rewrites shows two numbers.
void Stamp(const TopListFiles& files, int version) {
  ASSERT_TRUE(RewriteTopList(files, [&](TopList& list) {
    for (auto& record : list.Records) {
      record.PlaySeconds = version;
      record.EntryName = FitEntryName("v" + std::to_string(version));
    }
  }));
}

// The number all records carry; -1 when the file is not whole or mixed.
int VersionOnDisk(const TopListFiles& files) {
  const Bytes bytes = test::FileBytes(files.List);
  if (bytes.size() != kTopListFileSize) return -1;
  ScriptedRandom random;
  const TopList list = ReadTopList(files.List, random);
  const int version = list.Records[0].PlaySeconds;
  for (const auto& record : list.Records) {
    if (record.PlaySeconds != version || record.EntryName != FitEntryName("v" + std::to_string(version)))
      return -1;
    if (DecodeScore(record) < 0) return -1;
  }
  return version;
}

TEST(KilledRewrite, LeavesTheOldOrTheNewFileWholeEveryTime) {
  test::TempFolder folder;
  const TopListFiles files = TopListFilesIn(folder.Path());
  // Kills land anywhere in the first two rewrites of each child.
  const auto start = std::chrono::steady_clock::now();
  Stamp(files, 0);
  const auto longest = 2 * std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - start) + 1000us;
  std::mt19937 random(20261217);
  int changed = 0, scratchLeft = 0;
  constexpr int kKills = 250;
  for (int kill = 0; kill < kKills; ++kill) {
    const int before = VersionOnDisk(files);
    ASSERT_GE(before, 0);
    testing::KillWhileWriting(
        [&] {
          for (int version = before + 1;; ++version) Stamp(files, version);
        },
        random, longest);
    const int after = VersionOnDisk(files);
    ASSERT_GE(after, before) << "kill " << kill << ": the file is torn, or older than before";
    changed += after > before;
    scratchLeft += std::distance(std::filesystem::directory_iterator(folder.Path()), {}) > 1;

    // The next start: clear the killed write's scratch file, then write.
    ClearStaleTopListScratch(files);
    Stamp(files, after + 1);
    ASSERT_EQ(VersionOnDisk(files), after + 1);
    test::ExpectOnlyTheList(files);
  }
  // The kills must have hit writes both finished and half done.
  EXPECT_GT(changed, 0);
  EXPECT_GT(scratchLeft, 0);
  std::printf("%d kills: %d after a finished rewrite, %d in the middle of one\n", kKills, changed, scratchLeft);
}

}  // namespace
}  // namespace pomavert
