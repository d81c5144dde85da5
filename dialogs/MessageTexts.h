// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>
#include <system_error>

namespace pomavert {

struct UploadResult;

// The messages the game builds from what went wrong, each in one place, so
// that every text the message box can show is known and can be tried in it.

// The end of a game could not write the result into the high score file.
QString ScoreNotWrittenText(const std::filesystem::path& file, const std::error_code& error);
// The high score window could not clear a level.
QString NothingClearedText(const std::filesystem::path& file, const std::error_code& error);
// Closing could not keep the unfinished game, or remove the old saved game.
QString SavedGameFailureText(const std::filesystem::path& file, bool keeping, const std::error_code& error);
// What an upload that was not complete tells the player; empty for a
// complete one, whose full bar speaks for itself.
QString UploadOutcomeText(const UploadResult& result);

}  // namespace pomavert
