// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>
#include <system_error>

namespace pomavert {

struct PlaybackFault;
struct ReplayReadFault;

// Why a replay cannot be watched, in the player's words: a clause that
// completes "This replay cannot be watched: ...".
QString ReplayFaultText(const ReplayReadFault& fault);
QString ReplayFaultText(const PlaybackFault& fault);
// Why a file could not be read or written, as a clause.
QString FileFaultText(const std::error_code& error);

// The message that a replay cannot be watched, for `reason`; the file it
// came from, if any, on a line of its own below.
QString UnwatchableReplayText(const QString& reason, const std::filesystem::path& file = {});
// The message that a replay could not be saved in `file`, named below.
QString ReplayNotSavedText(const std::filesystem::path& file, const std::error_code& error);

}  // namespace pomavert
