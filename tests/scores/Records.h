// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/Files.h"
#include "scores/TopList.h"

namespace pomavert::test {

// 15 March 2023 as an OLE day count.
inline constexpr double kFixtureDate = 45000.0;

// An entry with a divisor drawn from `draw` (0.5 gives 125).
inline TopRecord Entry(const std::string& name, std::int16_t score, std::int32_t seconds,
                       std::int16_t sent = kSent, double draw = 0.5) {
  ScriptedRandom random({draw});
  TopRecord record = MakeTopRecord(name, score, seconds, random);
  record.Sent = sent;
  record.EntryDate = kFixtureDate;
  return record;
}

// Every level's table filled with scores 100, 90, ..., 30 in 100, 200, ...,
// 800 seconds; names tell level and rank ("L3 #2"); divisors vary.
inline TopList GradedList() {
  TopList list;
  for (int level = 1; level <= kHighScoreBlocks; ++level)
    for (int rank = 1; rank <= kEntriesPerLevel; ++rank)
      list.Entry(level, rank) =
          Entry(std::string(1, 'L').append(std::to_string(level)).append(" #").append(std::to_string(rank)),
                static_cast<std::int16_t>(110 - 10 * rank), 100 * rank, kSent, (level * 8 + rank) / 50.0);
  return list;
}

// Puts a list into the files as the game would write it.
inline void Store(const TopListFiles& files, const TopList& list) {
  RewriteTopList(files, [&](TopList& stored) { stored = list; });
}

inline Bytes FileBytes(const std::filesystem::path& file) { return ReadWholeFile(file).value_or(Bytes{}); }

// The list's folder holds the list and nothing else: no scratch file was left.
inline void ExpectOnlyTheList(const TopListFiles& files) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(files.List.parent_path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{files.List.filename().string()});
}

// The 40 bytes of record n (1-based) of a file's bytes.
inline Bytes RecordBytes(const Bytes& file, int n) {
  const auto at = static_cast<std::ptrdiff_t>((n - 1) * kTopRecordSize);
  return Bytes(file.begin() + at, file.begin() + at + static_cast<std::ptrdiff_t>(kTopRecordSize));
}

}  // namespace pomavert::test
