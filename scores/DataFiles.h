// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace pomavert {

struct TopListFiles;

// The player's three files in the data folder of the current program folder.
std::filesystem::path SettingsFilePath();  // data/set.ini
TopListFiles InstalledTopListFiles();      // data/toplist.txt
std::filesystem::path SavedGamePath();     // data/s.sav

}  // namespace pomavert
