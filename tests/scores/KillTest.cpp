// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The high score file under SIGKILL at random moments of its rewrite: after
// every kill it is the old file or a newer one, whole, and the next start
// clears what the killed write left and writes again.
#include <gtest/gtest.h>

#include <string>

#include "Records.h"
#include "TempFolder.h"
#include "scores/TopList.h"
#include "KillWhileWriting.h"

namespace pomavert {
namespace {

std::string Name(int version) { return FitEntryName("v" + std::to_string(version)); }

// Every rewrite stamps all 48 records with its number, so a file mixed from
// two rewrites shows two numbers.
bool Stamp(const TopListFiles& files, int version) {
  return RewriteTopList(files, [&](TopList& list) {
    for (auto& record : list.Records) {
      record.PlaySeconds = version;
      record.EntryName = Name(version);
    }
  });
}

// The number all records carry; -1 when the file is not whole or mixed.
int VersionOnDisk(const TopListFiles& files) {
  if (test::FileBytes(files.List).size() != kTopListFileSize) return -1;
  ScriptedRandom random;
  const TopList list = ReadTopList(files.List, random);
  const int version = list.Records[0].PlaySeconds;
  for (const auto& record : list.Records)
    if (record.PlaySeconds != version || record.EntryName != Name(version) || DecodeScore(record) < 0) return -1;
  return version;
}

TEST(KilledRewrite, LeavesTheOldOrTheNewFileWholeEveryTime) {
  test::TempFolder folder;
  const TopListFiles files = TopListFilesIn(folder.Path());
  test::KillWritersRepeatedly({folder.Path(), [&] { return VersionOnDisk(files); },
                                  [&](int version) { return Stamp(files, version); },
                                  [&] { ClearStaleTopListScratch(files); }},
                                 250, 20261217);
}

// The same with names that the table can only spell closely: the names file
// is written beside the table, and after every kill the table on disk, old
// or new, finds every name as typed.
std::string FullName(int version) { return "Łukasz Żółć " + std::to_string(version); }

bool StampWithFullNames(const TopListFiles& files, int version) {
  return RewriteTopList(files, [&](TopList& list) {
    for (auto& record : list.Records) {
      record.PlaySeconds = version;
      record.EntryName = FitEntryName(FullName(version));
      record.FullName = FullName(version);
    }
  });
}

int VersionWithFullNamesOnDisk(const TopListFiles& files) {
  if (test::FileBytes(files.List).size() != kTopListFileSize) return -1;
  ScriptedRandom random;
  const TopList list = ReadTopList(files, random);
  const int version = list.Records[0].PlaySeconds;
  for (const auto& record : list.Records)
    if (record.PlaySeconds != version || record.FullName != FullName(version)) return -1;
  return version;
}

TEST(KilledRewrite, KeepsEveryFullNameWithTheTableOnDisk) {
  test::TempFolder folder;
  const TopListFiles files = TopListFilesIn(folder.Path());
  test::KillWritersRepeatedly({folder.Path(), [&] { return VersionWithFullNamesOnDisk(files); },
                               [&](int version) { return StampWithFullNames(files, version); },
                               [&] { ClearStaleTopListScratch(files); }, 2},
                              150, 20261218);
}

}  // namespace
}  // namespace pomavert
