// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "game/Replay.h"
#include "game/ReplayFile.h"
#include "scores/TopList.h"

namespace pomavert {

// The replays of the high score table, one file per record in the folder
// replays/ beside toplist.txt. toplist.txt keeps its layout: a record finds
// its replay by a name made from the record itself (its level and the
// checksum of its bytes, the upload mark left out), so a record pushed out
// of the table or cleared leaves its replay behind, and that is removed.

std::filesystem::path TopListReplayFolder(const TopListFiles& files);
std::filesystem::path RecordReplayPath(const TopListFiles& files, int level, const TopRecord& record);

// Written through a scratch file and a rename.
bool KeepRecordReplay(const TopListFiles& files, int level, const TopRecord& record, const Replay& replay,
                      std::error_code* error = nullptr);

// The replay of a record; nothing, with the fault, when it has none (an
// unreadable file that does not exist) or it cannot be read.
std::optional<Replay> ReadRecordReplay(const TopListFiles& files, int level, const TopRecord& record,
                                       ReplayReadFault* fault = nullptr);

// Removes the replays that belong to no record of `list`, and the scratch
// files of writes that were killed. Nothing else in the folder is touched,
// and nothing at all when `list` was not read whole from its file.
void RemoveUnlistedReplays(const TopListFiles& files, const TopList& list);

}  // namespace pomavert
