// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Records.h"
#include "TempFolder.h"
#include "scores/TopList.h"
#include "FileSizeLimit.h"

namespace pomavert {
namespace {

using test::Entry;
using test::FileBytes;
using test::RecordBytes;

// Each test starts with an empty folder and a state whose thresholds are not loaded, so a test
// that needs a table has to store one first.
class TopListFile : public ::testing::Test {
 protected:
  test::TempFolder folder;
  TopListFiles files = TopListFilesIn(folder.Path());
  GameState state;

  // Thresholds are loaded from the file just written, not from the list in memory, so state and
  // disk agree as they would after a normal start.
  void StoreGraded() {
    test::Store(files, test::GradedList());
    LoadThresholds(state, ReadTopList(files.List));
  }

  // Every record outside the table of `level` is byte for byte as before.
  void ExpectOtherBlocksUnchanged(const Bytes& before, int level) {
    // The size is asserted first because RecordBytes slices without checking that the record lies
    // within the bytes.
    const Bytes after = FileBytes(files.List);
    ASSERT_EQ(after.size(), kTopListFileSize);
    for (int n = 1; n <= kTopRecordCount; ++n) {
      // Records lie level by level, eight to each: record 24 gives 23 / 8 + 1 = 3 and record 25
      // gives 4.
      if ((n - 1) / kEntriesPerLevel + 1 == level) continue;
      EXPECT_EQ(RecordBytes(after, n), RecordBytes(before, n)) << "record " << n;
    }
    test::ExpectOnlyTheList(files);
  }
};

// The eighth entry sets what a new result has to beat: 110 - 10 * 8 = 30 points in 100 * 8 = 800
// seconds.
TEST_F(TopListFile, ThresholdsComeFromFirstAndEighthEntries) {
  StoreGraded();
  for (int level = 1; level <= 6; ++level) {
    EXPECT_EQ(state.MaxScore[level], 100);
    EXPECT_EQ(state.MinScore[level], 30);
    EXPECT_EQ(state.MinScoreTime[level], 800);
  }
}

// Score decides first and time only breaks a tie. An exact tie with the eighth entry does not
// qualify, so 30 in 800 seconds fails where 799 gets in.
TEST_F(TopListFile, QualifiesOnHigherScoreOrSameScoreInLessTime) {
  StoreGraded();
  struct Case {
    std::int16_t score;
    std::int32_t seconds;
    bool qualifies;
  };
  for (const Case c : {Case{31, 99999, true}, Case{30, 799, true}, Case{30, 800, false},
                       Case{30, 801, false}, Case{29, 0, false}})
    EXPECT_EQ(Qualifies(state, 2, c.score, c.seconds), c.qualifies) << c.score << " in " << c.seconds;
}

// The table of level 3 holds 100..30 in 100..800 seconds.
TEST_F(TopListFile, InsertResultRanksAndRefreshesThresholds) {
  struct Case {
    const char* what;
    std::int16_t score;
    std::int32_t seconds;
    int rank;  // 0: no place
    std::int16_t maxScore, minScore;
    std::int32_t minTime;
  };
  // A new entry pushes out the eighth, so the old seventh, 40 in 700 seconds, becomes the new
  // threshold unless the newcomer itself lands eighth. Rank 3 holds 80 in 300 seconds: 299 goes
  // above it, while an equal 300 goes below it to rank 4.
  const Case cases[] = {
      {"first place", 500, 10, 1, 500, 40, 700},
      {"middle", 75, 10, 4, 100, 40, 700},
      {"same score, less time goes above", 80, 299, 3, 100, 40, 700},
      {"same score and time goes below", 80, 300, 4, 100, 40, 700},
      {"beats only the eighth", 35, 5000, 8, 100, 35, 5000},
      {"eighth's score in less time", 30, 799, 8, 100, 30, 799},
      {"eighth's score and time: no place", 30, 800, 0, 100, 30, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs the full graded table again, as the one before has changed both file and
    // state.
    StoreGraded();
    const Bytes before = FileBytes(files.List);
    const TopList old = ReadTopList(files.List);

    // True means that the call succeeded, not that a place was won: the last case gets no place
    // and still expects true.
    ASSERT_TRUE(InsertResult(state, files, 3, "New", c.score, c.seconds));

    ExpectOtherBlocksUnchanged(before, 3);
    const TopList now = ReadTopList(files.List);
    // The index from walks the old table and falls one behind rank after the new entry. For rank
    // 4, new places 5 to 8 must equal old places 4 to 7, and the old eighth is gone. With rank 0
    // all eight must match.
    for (int rank = 1, from = 1; rank <= kEntriesPerLevel; ++rank) {
      const TopRecord& entry = now.Entry(3, rank);
      if (rank == c.rank) {
        EXPECT_EQ(entry.EntryName, FitEntryName("New"));
        EXPECT_EQ(DecodeScore(entry), c.score);
        EXPECT_EQ(entry.PlaySeconds, c.seconds);
        EXPECT_EQ(entry.Sent, kNotSent);
      } else {
        EXPECT_EQ(EncodeTopRecord(entry), EncodeTopRecord(old.Entry(3, from++))) << "rank " << rank;
      }
    }
    EXPECT_EQ(state.MaxScore[3], c.maxScore);
    EXPECT_EQ(state.MinScore[3], c.minScore);
    EXPECT_EQ(state.MinScoreTime[3], c.minTime);
  }
}

// The sixth is the last block in the file, so a wrong offset would show in the five before it or
// in the file size. 95 lies between 100 and 90 and takes rank 2.
TEST_F(TopListFile, InsertIntoBlockSixKeepsTheOtherFive) {
  StoreGraded();
  const Bytes before = FileBytes(files.List);
  ASSERT_TRUE(InsertResult(state, files, 6, "Six", 95, 1));
  ExpectOtherBlocksUnchanged(before, 6);
  EXPECT_EQ(ReadTopList(files.List).Entry(6, 2).EntryName, FitEntryName("Six"));
}

TEST_F(TopListFile, ResetRefillsOneLevelWithSentPlaceholders) {
  StoreGraded();
  const Bytes before = FileBytes(files.List);
  // One draw for each rank, in rank order. The check below repeats the draw as rank / 10.0, so
  // rank 3 must hold the divisor that 0.3 gives.
  ScriptedRandom random({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8});
  ASSERT_TRUE(ResetTopListLevel(state, files, 2, random));

  ExpectOtherBlocksUnchanged(before, 2);
  const TopList now = ReadTopList(files.List);
  for (int rank = 1; rank <= kEntriesPerLevel; ++rank) {
    const TopRecord& entry = now.Entry(2, rank);
    EXPECT_EQ(entry.EntryName, FitEntryName(kResetEntryName));
    EXPECT_EQ(DecodeScore(entry), 10);
    EXPECT_EQ(entry.PlaySeconds, 900);
    EXPECT_EQ(entry.Sent, kSent);
    ScriptedRandom draw({rank / 10.0});
    EXPECT_EQ(entry.ScoreDivisor, DrawScoreDivisor(draw));
  }
  // All eight entries are now equal, so the highest and the lowest score are both 10, while level
  // 1 keeps its thresholds.
  EXPECT_EQ(state.MaxScore[2], 10);
  EXPECT_EQ(state.MinScore[2], 10);
  EXPECT_EQ(state.MinScoreTime[2], 900);
  EXPECT_EQ(state.MaxScore[1], 100);
}

TEST_F(TopListFile, RewriteReplacesTheFileAndLeavesNoScratch) {
  StoreGraded();
  // The fixed scratch name of older versions, left behind as a folder.
  std::filesystem::create_directory(folder / "toplist2.txt");
  // A folder already has the name toplist2.txt, so this succeeds only if the rewrite does not
  // depend on that name being free.
  ASSERT_TRUE(InsertResult(state, files, 1, "A", 1000, 1));
  EXPECT_EQ(FileBytes(files.List).size(), kTopListFileSize);
  // Removed by hand because the next check accepts nothing in the folder but the list.
  std::filesystem::remove(folder / "toplist2.txt");
  test::ExpectOnlyTheList(files);
}

TEST_F(TopListFile, FailedRewriteKeepsTheOldFileAndThresholds) {
  StoreGraded();
  const Bytes before = FileBytes(files.List);
  {
    // Half the table's size lets the write begin but not finish. The inner block ends the limit
    // before the checks read the file again.
    test::FileSizeLimit full(kTopListFileSize / 2);
    std::error_code error;
    EXPECT_FALSE(InsertResult(state, files, 4, "Lost?", 1000, 1, TopListRandom(), &error));
    EXPECT_EQ(error, std::errc::file_too_large);
  }
  EXPECT_EQ(FileBytes(files.List), before);
  // A score of 1000 would have led level 4, so 100 here shows that the thresholds change only when
  // the file has been replaced.
  EXPECT_EQ(state.MaxScore[4], 100);
  test::ExpectOnlyTheList(files);
}

// A file longer than 48 records keeps its 48 records; the rewrite drops the rest.
TEST_F(TopListFile, OversizedFileKeepsItsRecords) {
  StoreGraded();
  Bytes bytes = FileBytes(files.List);
  // The filler is as long as 2500 further records of 40 bytes; none of it may count as an entry or
  // reach the rewritten file.
  bytes.resize(bytes.size() + 100000, 0xEE);
  test::WriteText(files.List, std::string(bytes.begin(), bytes.end()));
  LoadThresholds(state, ReadTopList(files.List));
  EXPECT_EQ(state.MaxScore[3], 100);
  ASSERT_TRUE(InsertResult(state, files, 1, "A", 1000, 1));
  EXPECT_EQ(FileBytes(files.List).size(), kTopListFileSize);
  EXPECT_EQ(state.MaxScore[3], 100);
}

// Missing or short files: whole records are kept, the rest read as reset
// entries, and the next rewrite leaves all 48.
TEST_F(TopListFile, ShortOrMissingFileReadsMissingRecordsAsResetEntries) {
  struct Case {
    long size;  // -1: no file
    int whole;
  };
  StoreGraded();
  const Bytes full = FileBytes(files.List);
  // Only whole records of 40 bytes count: 100 bytes hold two and a useless rest of 20, and 1919 is
  // one byte short of 48 records, so 47 remain and one is recovered.
  for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{100, 2}, Case{1919, 47}}) {
    SCOPED_TRACE(c.size);
    std::filesystem::remove(files.List);
    if (c.size >= 0) test::WriteText(files.List, std::string(full.begin(), full.begin() + c.size));

    const TopList read = ReadTopList(files.List);
    EXPECT_EQ(read.Recovered, kTopRecordCount - c.whole);
    for (int n = 1; n <= kTopRecordCount; ++n) {
      const TopRecord& record = read.Records[n - 1];
      if (n <= c.whole) {
        const TopRecordBytes encoded = EncodeTopRecord(record);
        EXPECT_EQ(Bytes(encoded.begin(), encoded.end()), RecordBytes(full, n)) << "record " << n;
      } else {
        EXPECT_EQ(DecodeScore(record), 10);
        EXPECT_EQ(record.Sent, kSent);
      }
    }

    // No thresholds are loaded into this state. A score of 20 beats the reset entries' 10, so it
    // finds a place in level 6 in every case.
    GameState fresh;
    ASSERT_TRUE(InsertResult(fresh, files, 6, "Late", 20, 5));
    const Bytes after = FileBytes(files.List);
    ASSERT_EQ(after.size(), kTopListFileSize);
    // The first 40 records are levels 1 to 5. Level 6 is left out because the insertion has just
    // shifted its entries.
    for (int n = 1; n <= c.whole && n <= 40; ++n) EXPECT_EQ(RecordBytes(after, n), RecordBytes(full, n));
  }
}

// A file that is there but cannot be read is not a missing file: rewriting
// it from reset entries would throw away every score it holds.
TEST_F(TopListFile, UnreadableFileIsNeverReplaced) {
  StoreGraded();
  const Bytes before = FileBytes(files.List);
  // The folder is opened to everyone so that an unprivileged process could replace the file; the
  // only obstacle left is that the list itself cannot be read.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  std::filesystem::permissions(files.List, std::filesystem::perms::none);

  // Root may read a file whatever its permission bits say, so the attempt has to run without
  // privileges. Its outcome comes back as a number: 1 for the insertion, 2 for the reset, 3 for
  // both.
  const int refused = test::RunUnprivileged([&] {
    GameState fresh;
    const bool inserted = InsertResult(fresh, files, 1, "New", 1000, 1);
    const bool reset = ResetTopListLevel(fresh, files, 2);
    return (inserted ? 1 : 0) | (reset ? 2 : 0);
  });
  EXPECT_EQ(refused, 0) << "1: insertion went through, 2: reset went through";

  // The owner's access has to return before the bytes can be compared.
  std::filesystem::permissions(files.List, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(FileBytes(files.List), before);
  test::ExpectOnlyTheList(files);
}

// A stored score that decodes outside the valid range counts as 0, whether too high or negative,
// so damage can never hold a top place as a threshold.
TEST_F(TopListFile, DamagedScoresShowAndRankAsZero) {
  TopList list = test::GradedList();
  list.Entry(4, 1).ScoreQuotient = 32000;   // decodes far above 32767
  list.Entry(5, 7).ScoreQuotient = 32000;
  list.Entry(5, 8).ScoreRemainder = 30000;  // decodes below 0
  test::Store(files, list);
  LoadThresholds(state, ReadTopList(files.List));
  EXPECT_EQ(state.MaxScore[4], 0);
  EXPECT_EQ(state.MinScore[5], 0);
  // With the eighth entry counting as 0, even 5 points qualify for level 5.
  ASSERT_TRUE(Qualifies(state, 5, 5, 10));

  ASSERT_TRUE(InsertResult(state, files, 5, "Fine", 5, 10));
  const TopList now = ReadTopList(files.List);
  // Rank 6 holds a sound 50 and stays above the new 5. The damaged seventh counts as 0, so it
  // moves down to eighth with its bytes unchanged, and the old eighth drops out. That is why the
  // threshold time becomes the seventh's 700 seconds.
  EXPECT_EQ(now.Entry(5, 6).EntryName, FitEntryName("L5 #6"));
  EXPECT_EQ(now.Entry(5, 7).EntryName, FitEntryName("Fine"));
  EXPECT_EQ(EncodeTopRecord(now.Entry(5, 8)), EncodeTopRecord(list.Entry(5, 7)));
  EXPECT_EQ(state.MinScore[5], 0);
  EXPECT_EQ(state.MinScoreTime[5], 700);
}

// The file has levels 1 to 6, and 0 and 7 lie just outside. A score of 1000 would lead any graded
// table, so only the level can be the reason for the refusal.
TEST_F(TopListFile, LevelsOutsideTheFileAreRefused) {
  StoreGraded();
  const Bytes before = FileBytes(files.List);
  EXPECT_FALSE(InsertResult(state, files, 0, "x", 1000, 1));
  EXPECT_FALSE(InsertResult(state, files, 7, "x", 1000, 1));
  EXPECT_FALSE(ResetTopListLevel(state, files, 7));
  EXPECT_EQ(FileBytes(files.List), before);
}

}  // namespace
}  // namespace pomavert
