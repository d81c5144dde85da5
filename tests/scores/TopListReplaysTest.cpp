// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replays kept beside the high score table: each stays with its record
// while the record is in the table, whatever else changes in the file.
#include <gtest/gtest.h>

#include <fstream>

#include "ReplayFaults.h"
#include "TempFolder.h"
#include "game/ReplayFile.h"
#include "scores/TopList.h"
#include "scores/TopListReplays.h"

namespace pomavert {
namespace {

namespace fs = std::filesystem;

class TopListReplays : public ::testing::Test {
 protected:
  test::TempFolder folder;
  TopListFiles files = TopListFilesIn(folder.Path());
  GameState state;

  // A result entered as the game enters it, with a replay that names it.
  TopRecord Enter(int level, std::int16_t score, std::int64_t replayTag) {
    std::optional<TopRecord> entered;
    EXPECT_TRUE(InsertResult(state, files, level, "Ann", score, 300, TopListRandom(), nullptr, &entered));
    EXPECT_TRUE(entered) << "score " << score << " took no place";
    Replay replay;
    replay.level = static_cast<std::int16_t>(level);
    replay.startedAt = replayTag;
    EXPECT_TRUE(KeepRecordReplay(files, level, *entered, replay));
    RemoveUnlistedReplays(files, ReadTopList(files.List));
    return *entered;
  }

  std::optional<std::int64_t> TagOf(int level, const TopRecord& record) {
    const auto replay = ReadRecordReplay(files, level, record);
    return replay ? std::optional(replay->startedAt) : std::nullopt;
  }
};

TEST_F(TopListReplays, ARecordKeepsItsReplayUntilItIsPushedOut) {
  ASSERT_TRUE(WriteResetTopList(files));
  const TopRecord first = Enter(2, 100, 1);
  EXPECT_EQ(TagOf(2, first), 1);
  for (int k = 2; k <= 8; ++k) Enter(2, static_cast<std::int16_t>(100 + k), k);
  EXPECT_EQ(TagOf(2, first), 1) << "still eighth, still with its replay";

  // The same name, score and time on another level is another record with
  // its own replay.
  const TopRecord other = Enter(3, 100, 30);
  EXPECT_EQ(TagOf(2, first), 1);
  EXPECT_EQ(TagOf(3, other), 30);

  Enter(2, 500, 9);
  EXPECT_FALSE(fs::exists(RecordReplayPath(files, 2, first))) << "pushed out, and its replay with it";
  const TopList list = ReadTopList(files.List);
  EXPECT_EQ(TagOf(2, list.Entry(2, 1)), 9);
  EXPECT_EQ(TagOf(2, list.Entry(2, 8)), 2);

  ASSERT_TRUE(ResetTopListLevel(state, files, 2));
  RemoveUnlistedReplays(files, ReadTopList(files.List));
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(TagOf(2, list.Entry(2, k))) << "a cleared level keeps no replay";
  EXPECT_EQ(TagOf(3, other), 30) << "another level's replay stays";
}

TEST_F(TopListReplays, AnUploadMarkKeepsTheReplay) {
  ASSERT_TRUE(WriteResetTopList(files));
  const TopRecord entered = Enter(1, 200, 77);
  ASSERT_TRUE(RewriteTopList(files, [](TopList& list) { list.Entry(1, 1).Sent = kSent; }));
  const TopList list = ReadTopList(files.List);
  RemoveUnlistedReplays(files, list);
  EXPECT_EQ(TagOf(1, list.Entry(1, 1)), 77);
  EXPECT_EQ(TagOf(1, entered), 77);
}

TEST_F(TopListReplays, MissingOrDamagedReplaysAndForeignFilesAreHarmless) {
  ASSERT_TRUE(WriteResetTopList(files));
  // No folder at all.
  RemoveUnlistedReplays(files, ReadTopList(files.List));
  const TopRecord entered = Enter(4, 300, 5);
  const fs::path replay = RecordReplayPath(files, 4, entered);
  std::ofstream(replay, std::ios::binary | std::ios::trunc) << "PMVR damaged";
  std::ofstream(TopListReplayFolder(files) / "notes.txt") << "mine";
  fs::create_directory(TopListReplayFolder(files) / "old.pomavert-replay");

  ReplayReadFault fault;
  EXPECT_FALSE(ReadRecordReplay(files, 4, entered, &fault));
  EXPECT_EQ(fault.kind, ReplayReadFault::Kind::HeaderCutShort) << fault;
  const TopList list = ReadTopList(files.List);
  EXPECT_EQ(DecodeScore(list.Entry(4, 1)), 300) << "the table reads as ever";
  RemoveUnlistedReplays(files, list);
  EXPECT_TRUE(fs::exists(replay)) << "a damaged replay of a listed record is not the table's to delete";

  // A table file cut short reads its lost records as reset entries; their
  // replays may still be wanted.
  const TopRecord kept = Enter(4, 400, 6);
  fs::resize_file(files.List, kTopListFileSize / 2);
  const TopList cut = ReadTopList(files.List);
  ASSERT_GT(cut.Recovered, 0);
  RemoveUnlistedReplays(files, cut);
  EXPECT_EQ(TagOf(4, kept), 6);
  EXPECT_TRUE(fs::exists(TopListReplayFolder(files) / "notes.txt"));
  EXPECT_TRUE(fs::is_directory(TopListReplayFolder(files) / "old.pomavert-replay"));
}

}  // namespace
}  // namespace pomavert
