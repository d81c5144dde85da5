// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/TopList.h"

#include <optional>
#include <system_error>
#include <vector>

#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "scores/NameFile.h"

namespace pomavert {
namespace {

// Keeps the high score table as a fixed-size file that is read whole, changed in memory and
// written back whole. InsertResult and ResetTopListLevel hand RewriteTopList a change to run
// between the read and the write, and copy the changed table out of it. Only after a successful
// write do they refresh the level's thresholds in HighScoreMirror from that copy. Qualifies looks
// at those thresholds alone, not at the file, so they must have been loaded first. Levels are
// checked here before they are used as indexes.
bool IsTableLevel(int level) { return level >= 1 && level <= kHighScoreBlocks; }

bool WriteTopList(const TopListFiles& files, const TopList& list, std::error_code* error) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kTopListFileSize);
  for (const auto& record : list.Records) {
    const auto encoded = EncodeTopRecord(record);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  }
  return WriteFileAtomically(files.List, bytes, error);
}

// Whether an entry already in the table stays above a newcomer: a higher
// score, or the same score in no more time (the older entry wins a tie).
bool StaysAhead(const TopRecord& old, std::int16_t score, std::int32_t seconds) {
  const std::int16_t oldScore = DecodeScore(old);
  return oldScore > score || (oldScore == score && old.PlaySeconds <= seconds);
}

}  // namespace

TopListFiles TopListFilesIn(const std::filesystem::path& dataFolder) {
  return {dataFolder / "toplist.txt", dataFolder / "toplist-names.txt"};
}

namespace {

// Looks at the size only, not at the records. When the size cannot be read, file_size returns the
// largest value of its type, which also compares unequal.
bool IsWholeTable(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == kTopListFileSize;
}

}  // namespace

void ClearStaleTopListScratch(const TopListFiles& files) {
  const std::filesystem::path olderScratch = files.List.parent_path() / "toplist2.txt";
  std::error_code error;
  // exists() returns false for a failed check too, so the table counts as missing only when no
  // error was set.
  const bool tableMissing = !std::filesystem::exists(files.List, error) && !error;
  if (tableMissing && IsWholeTable(olderScratch)) std::filesystem::rename(olderScratch, files.List, error);
  // tableMissing still describes the folder before the rename. If the older scratch file is still
  // there, it was not whole or could not be renamed, and it is not handed over for clearing. After
  // a successful rename it is gone and the other branch runs.
  if (tableMissing && std::filesystem::exists(olderScratch, error)) {
    ClearStaleScratchFiles(files.List);
  } else {
    const std::filesystem::path older[] = {olderScratch};
    ClearStaleScratchFiles(files.List, older);
  }
  if (!files.Names.empty()) ClearStaleScratchFiles(files.Names);
}

// One source, created on the first call and shared by every caller that relies on the default
// argument.
RandomSource& TopListRandom() {
  static ClockSeededRandom random;
  return random;
}

namespace {

// The file's bytes, no more than its 48 records: none at all for a missing
// file, nothing when the file is there but cannot be read.
std::optional<Bytes> ReadTopListBytes(const std::filesystem::path& list, std::error_code* error = nullptr) {
  std::error_code why;
  if (auto bytes = ReadFileUpTo(list, kTopListFileSize, &why)) return bytes;
  // A missing file must not count as a failure: the empty bytes become a table of reset entries,
  // so the first rewrite can create the file.
  if (why == std::errc::no_such_file_or_directory) return Bytes{};
  if (error) *error = why;
  return std::nullopt;
}

TopList TopListFromBytes(const Bytes& bytes, RandomSource& random) {
  TopList result;
  for (std::size_t i = 0; i < result.Records.size(); ++i) {
    const std::size_t at = i * kTopRecordSize;
    // Only complete records are decoded. A file of 100 bytes gives records 0 and 1 (bytes 0 to
    // 79); the last 20 bytes are ignored and the other 46 records become reset entries.
    if (at + kTopRecordSize <= bytes.size()) {
      result.Records[i] = DecodeTopRecord(std::span(bytes).subspan(at).first<kTopRecordSize>());
      continue;
    }
    // Reseeds once, at the first missing record, because MakeResetEntry draws without reseeding.
    if (result.Recovered++ == 0) random.Reseed();
    result.Records[i] = MakeResetEntry(random);
  }
  return result;
}

}  // namespace

// An unreadable file gives reset entries here just as a missing one does; Recovered is then 48,
// which is how a caller can tell.
TopList ReadTopList(const std::filesystem::path& list, RandomSource& random) {
  return TopListFromBytes(ReadTopListBytes(list).value_or(Bytes{}), random);
}

TopList ReadTopList(const TopListFiles& files, RandomSource& random) {
  TopList list = ReadTopList(files.List, random);
  if (!files.Names.empty()) AttachFullNames(list.Records, ReadNameFile(files.Names));
  return list;
}

bool RewriteTopList(const TopListFiles& files, const std::function<void(TopList&)>& change,
                    RandomSource& random, std::error_code* error) {
  // A file that is there but unreadable is left alone: rewriting it from
  // reset entries would lose every score it holds.
  const auto bytes = ReadTopListBytes(files.List, error);
  if (!bytes) return false;
  TopList list = TopListFromBytes(*bytes, random);
  NamesByKey names;
  if (!files.Names.empty()) {
    AttachFullNames(list.Records, ReadNameFile(files.Names));
    // Collected before the change runs, since the change may drop the records that carry these
    // names.
    CollectFullNames(list.Records, names);
  }
  change(list);
  if (!files.Names.empty()) {
    NamesByKey kept;
    CollectFullNames(list.Records, kept);
    // The old table's names stay one more rewrite: a kill between the two
    // writes leaves the old table, which must still find them.
    kept.insert(names.begin(), names.end());
    // A names file that cannot be written costs the full names, never the
    // scores: the table is written all the same.
    WriteNameFile(files.Names, kept);
  }
  return WriteTopList(files, list, error);
}

// The mirror's arrays are indexed by the level itself, not by level - 1. Any other level is
// ignored.
void RefreshThresholds(HighScoreMirror& scores, const TopList& list, int level) {
  if (!IsTableLevel(level)) return;
  const TopRecord& best = list.Entry(level, 1);
  const TopRecord& last = list.Entry(level, kEntriesPerLevel);
  scores.MaxScore[level] = DecodeScore(best);
  scores.MinScore[level] = DecodeScore(last);
  scores.MinScoreTime[level] = last.PlaySeconds;
}

void LoadThresholds(HighScoreMirror& scores, const TopList& list) {
  for (int level = 1; level <= kHighScoreBlocks; ++level) RefreshThresholds(scores, list, level);
}

// The same tie rule as StaysAhead. If the eighth entry has 120 points in 300 seconds, 120 points
// in 299 seconds qualify and 120 in 300 do not.
bool Qualifies(const HighScoreMirror& scores, int level, std::int16_t score, std::int32_t seconds) {
  if (!IsTableLevel(level)) return false;
  return score > scores.MinScore[level] ||
         (score == scores.MinScore[level] && seconds < scores.MinScoreTime[level]);
}

// Does not check the level; the caller must, because Entry would index outside the table.
int RankIntoTable(TopList& list, int level, const TopRecord& entry) {
  const std::int16_t score = DecodeScore(entry);
  int rank = 1;
  while (rank <= kEntriesPerLevel && StaysAhead(list.Entry(level, rank), score, entry.PlaySeconds))
    ++rank;
  if (rank > kEntriesPerLevel) return 0;
  // Moves entries down from the bottom so that none is overwritten before it is copied. For rank
  // 6, entry 7 goes to 8, then 6 to 7, and place 6 is free.
  for (int k = kEntriesPerLevel; k > rank; --k) list.Entry(level, k) = list.Entry(level, k - 1);
  list.Entry(level, rank) = entry;
  return rank;
}

bool InsertResult(HighScoreMirror& scores, const TopListFiles& files, int level, std::string_view name,
                  std::int16_t score, std::int32_t seconds, RandomSource& random, std::error_code* error,
                  std::optional<TopRecord>* entered) {
  if (!IsTableLevel(level)) return false;
  const TopRecord entry = MakeTopRecord(name, score, seconds, random);
  TopList written;
  int rank = 0;
  const bool saved = RewriteTopList(
      files,
      [&](TopList& list) {
        rank = RankIntoTable(list, level, entry);
        // The list exists only during the rewrite, and the thresholds may not change until the
        // write has succeeded, so a copy is kept.
        written = list;
      },
      random, error);
  if (saved) RefreshThresholds(scores, written, level);
  // A result that took no place still returns true when the file was written; only `entered` shows
  // the difference.
  if (entered) *entered = saved && rank > 0 ? std::optional(entry) : std::nullopt;
  return saved;
}

bool ResetTopListLevel(HighScoreMirror& scores, const TopListFiles& files, int level, RandomSource& random,
                       std::error_code* error) {
  if (!IsTableLevel(level)) return false;
  TopList written;
  const bool saved = RewriteTopList(
      files,
      [&](TopList& list) {
        random.Reseed();
        for (int rank = 1; rank <= kEntriesPerLevel; ++rank) list.Entry(level, rank) = MakeResetEntry(random);
        written = list;
      },
      random, error);
  if (saved) RefreshThresholds(scores, written, level);
  return saved;
}

// Reads nothing first and replaces the table only: the names file and the thresholds stay as they
// are.
bool WriteResetTopList(const TopListFiles& files, RandomSource& random) {
  TopList list;
  random.Reseed();
  for (auto& record : list.Records) record = MakeResetEntry(random);
  return WriteTopList(files, list, nullptr);
}

}  // namespace pomavert
