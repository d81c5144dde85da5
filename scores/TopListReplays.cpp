// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/TopListReplays.h"

#include <cstdio>
#include <set>

#include "game/ReplayFile.h"
#include "platform/Crc32.h"
#include "platform/Files.h"

namespace pomavert {
namespace {

// Works out where a record's replay lies from the record alone, so that storing, reading and
// clearing agree without an index. Storing and reading share RecordReplayPath;
// RemoveUnlistedReplays builds the same names for the whole table and deletes the replay files not
// among them. A change to any encoded field except the upload mark gives the record another name,
// and its old replay then counts as unlisted.
constexpr std::string_view kExtension = ".pomavert-replay";

// FullName is not part of the encoded bytes, so the name is the same whether or not full names
// were attached. Level 3 with checksum 0x1a2b gives "L3-00001a2b" plus the extension.
std::string ReplayName(int level, const TopRecord& record) {
  TopRecord unmarked = record;
  unmarked.Sent = kNotSent;  // an upload changes the mark, not the record
  const TopRecordBytes bytes = EncodeTopRecord(unmarked);
  char name[32];
  std::snprintf(name, sizeof name, "L%d-%08x", level, static_cast<unsigned>(Crc32(bytes)));
  return name + std::string(kExtension);
}

}  // namespace

std::filesystem::path TopListReplayFolder(const TopListFiles& files) { return files.List.parent_path() / "replays"; }

std::filesystem::path RecordReplayPath(const TopListFiles& files, int level, const TopRecord& record) {
  return TopListReplayFolder(files) / ReplayName(level, record);
}

bool KeepRecordReplay(const TopListFiles& files, int level, const TopRecord& record, const Replay& replay,
                      std::error_code* error) {
  std::error_code made;
  std::filesystem::create_directories(TopListReplayFolder(files), made);
  // create_directories also returns false when the folder already exists, so only the error code
  // tells a failure.
  if (made) {
    if (error) *error = made;
    return false;
  }
  return WriteReplayFile(RecordReplayPath(files, level, record), replay, error);
}

std::optional<Replay> ReadRecordReplay(const TopListFiles& files, int level, const TopRecord& record,
                                       ReplayReadFault* fault) {
  return ReadReplayFile(RecordReplayPath(files, level, record), fault);
}

void RemoveUnlistedReplays(const TopListFiles& files, const TopList& list) {
  // Records read as reset entries stand for records the file may still
  // hold (a file that could not be read whole): their replays stay.
  if (list.Recovered > 0) return;
  std::set<std::string> listed;
  for (int level = 1; level <= kHighScoreBlocks; ++level)
    for (int rank = 1; rank <= kEntriesPerLevel; ++rank) listed.insert(ReplayName(level, list.Entry(level, rank)));
  const auto folder = TopListReplayFolder(files);
  std::error_code error;
  // Paths are gathered first and removed after the loop, because changing a folder while iterating
  // over it leaves unspecified what the iterator returns. A missing folder sets the error and the
  // loop does not run.
  std::vector<std::filesystem::path> replays;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const auto name = entry.path().filename().string();
    if (entry.is_regular_file(error) && name.ends_with(kExtension) && !listed.contains(name))
      replays.push_back(entry.path());
  }
  for (const auto& path : replays) RemoveFileIfExists(path);
  for (const auto& name : listed) ClearStaleScratchFiles(folder / name);
}

}  // namespace pomavert
