// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

#include "common/Levels.h"
#include "game/GameState.h"
#include "platform/Random.h"
#include "scores/DataFiles.h"
#include "scores/TopRecord.h"

namespace pomavert {

// The high score file: 48 records of 40 bytes, eight per level for levels
// 1 to 6 in rank order (block 6 is never played but always carried along).
inline constexpr int kEntriesPerLevel = 8;
inline constexpr int kTopRecordCount = kHighScoreBlocks * kEntriesPerLevel;
inline constexpr std::size_t kTopListFileSize = kTopRecordCount * kTopRecordSize;  // 1,920

struct TopListFiles {
  std::filesystem::path List;   // data/toplist.txt
  std::filesystem::path Names;  // data/toplist-names.txt: the names as typed (see NameFile.h)
};
// The files in a given data folder.
TopListFiles TopListFilesIn(const std::filesystem::path& dataFolder);

struct TopList {
  std::array<TopRecord, kTopRecordCount> Records;  // record n is Records[n - 1]
  int Recovered = 0;  // records that were missing from the file and read as reset entries

  // Entry `rank` (1..8) of the table of `level` (1..6).
  TopRecord& Entry(int level, int rank) { return Records[Index(level, rank)]; }
  const TopRecord& Entry(int level, int rank) const { return Records[Index(level, rank)]; }
  static constexpr int Index(int level, int rank) { return kEntriesPerLevel * (level - 1) + rank - 1; }
};

// Removes the scratch files of rewrites that were killed. An older version
// rewrote by deleting the table and renaming its fixed "toplist2.txt" in:
// killed between the two, it left no table and a whole scratch file, which
// is then renamed back. A "toplist2.txt" beside a missing table that is not a
// whole table is left alone, with the table, for the player to look at.
void ClearStaleTopListScratch(const TopListFiles& files);

// The random source the high score code uses unless given another.
RandomSource& TopListRandom();

// Reads the file. Records missing from a missing or short file read as
// reset entries; a whole file reads as it is.
TopList ReadTopList(const std::filesystem::path& list, RandomSource& random = TopListRandom());
// The same, with the names as typed from the names file where it has them.
TopList ReadTopList(const TopListFiles& files, RandomSource& random = TopListRandom());

// The rewrite every change goes through: read the records (with their full
// names), let `change` alter them in order, write the names file, then all
// 48 records to a scratch file, flush it to disk and rename it over the
// list. The names file is written first and keeps the names of the old
// table too, so a table of either version finds its names after a kill. The old file is never deleted first, so an
// interruption leaves either the old or the new file. False when the file
// is there but cannot be read (`change` is then not called) or could not be
// replaced; the old file is then unchanged, and `error`, when given, says why.
bool RewriteTopList(const TopListFiles& files, const std::function<void(TopList&)>& change,
                    RandomSource& random = TopListRandom(), std::error_code* error = nullptr);

// The thresholds of level L from its table: MaxScore(L) from the first entry,
// MinScore(L) and MinScoreTime(L) from the eighth.
void RefreshThresholds(HighScoreMirror& scores, const TopList& list, int level);
// All six levels, as start-up does.
void LoadThresholds(HighScoreMirror& scores, const TopList& list);
inline void LoadThresholds(HighScoreMirror& scores) {
  LoadThresholds(scores, ReadTopList(InstalledTopListFiles().List));
}

// Whether a result earns a place in the table of `level`: a higher score than
// the eighth entry, or the same score in a shorter time.
bool Qualifies(const HighScoreMirror& scores, int level, std::int16_t score, std::int32_t seconds);

// Ranks `entry` into the table of `level`: it goes in front of the first entry
// that has a lower score, or the same score and a longer time; the old eighth
// entry drops out. Returns the new rank 1..8, or 0 when it did not rank.
int RankIntoTable(TopList& list, int level, const TopRecord& entry);

// Records a result in the file and refreshes the level's thresholds. False
// when the level is not 1..6 or the file could not be written (the
// thresholds then stay as they were; `error`, when given, says why).
// `entered`, when given, receives the record when it took a place.
bool InsertResult(HighScoreMirror& scores, const TopListFiles& files, int level, std::string_view name,
                  std::int16_t score, std::int32_t seconds, RandomSource& random = TopListRandom(),
                  std::error_code* error = nullptr, std::optional<TopRecord>* entered = nullptr);

// The file part of clearing a level's table: eight fresh reset entries, then
// the thresholds of the level refreshed. False as InsertResult.
bool ResetTopListLevel(HighScoreMirror& scores, const TopListFiles& files, int level,
                       RandomSource& random = TopListRandom(), std::error_code* error = nullptr);

// A whole file of reset entries (the file the installation ships).
bool WriteResetTopList(const TopListFiles& files, RandomSource& random = TopListRandom());

}  // namespace pomavert
