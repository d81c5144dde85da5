// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/DataFiles.h"

#include "platform/ProgramFolder.h"
#include "scores/TopList.h"

namespace pomavert {

// No path is kept here: each call asks InstallPath again, so the result follows the program folder
// in force at that moment.
std::filesystem::path SettingsFilePath() { return InstallPath("data/set.ini"); }

TopListFiles InstalledTopListFiles() { return TopListFilesIn(InstallPath("data")); }

std::filesystem::path SavedGamePath() { return InstallPath("\\data\\s.sav"); }

}  // namespace pomavert
