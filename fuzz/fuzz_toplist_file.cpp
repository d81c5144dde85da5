// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The high score file reader and decoder: any file reads as 48 records with
// scores in 0..32767, every whole record reads back to its own bytes, and a
// rewrite that ranks a new entry into one level keeps every other record.
#include <algorithm>

#include "fuzz/FuzzFolder.h"
#include "platform/Files.h"
#include "scores/TopList.h"

using namespace pomavert;
using fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TopListFiles files{fuzzing::PutInput("toplist.txt", data, size)};
  ScriptedRandom random({0.25, 0.5, 0.75});
  const TopList list = ReadTopList(files.List, random);
  const std::size_t whole = std::min<std::size_t>(size / kTopRecordSize, kTopRecordCount);
  Check(list.Recovered == static_cast<int>(kTopRecordCount - whole), "missing records are counted");
  for (std::size_t i = 0; i < list.Records.size(); ++i) {
    const std::int16_t score = DecodeScore(list.Records[i]);
    Check(score >= 0, "a score is never negative");
    Check(!FormatPlayTime(list.Records[i].PlaySeconds).empty(), "every time has words");
    if (i >= whole) continue;
    const TopRecordBytes encoded = EncodeTopRecord(list.Records[i]);
    Check(std::equal(encoded.begin(), encoded.end(), data + i * kTopRecordSize), "a record reads back whole");
  }

  GameState state;
  LoadThresholds(state, list);
  const int level = size > 0 ? 1 + data[0] % kHighScoreBlocks : 1;
  Check(InsertResult(state, files, level, "Fuzz", 32767, 0, random), "a readable file takes a result");
  const Bytes after = ReadWholeFile(files.List).value_or(Bytes{});
  Check(after.size() == kTopListFileSize, "every rewrite leaves 48 records");
  for (std::size_t i = 0; i < whole; ++i) {
    if (static_cast<int>(i) / kEntriesPerLevel + 1 == level) continue;
    Check(std::equal(after.begin() + i * kTopRecordSize, after.begin() + (i + 1) * kTopRecordSize,
                     data + i * kTopRecordSize),
          "the other levels keep every byte");
  }
  Check(DecodeScore(ReadTopList(files.List, random).Entry(level, 1)) == 32767, "the best result ranks first");
  return 0;
}
