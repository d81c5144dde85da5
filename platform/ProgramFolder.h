// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace pomavert {

// The folder that holds the installation: the executable's folder when the
// pictures lie beside it (a portable folder), else the shared data folder of
// a system installation (share/games/pomavert beside the executable's bin
// folder); the command line may name another with "--folder DIR".
std::filesystem::path ProgramFolder();

// A portable folder is the player's own; a shared one is installed for all
// users, and the game never writes in it.
enum class FolderKind { Portable, Shared };
FolderKind ProgramFolderKind();

// Also puts the data folder back at <folder>/data.
void SetProgramFolder(const std::filesystem::path& folder, FolderKind kind = FolderKind::Portable);

// Where the files of data\ (settings, saved game, high scores) are read and
// written: <program folder>/data, or the player's own folder that
// SettleDataFolder chooses at start-up.
std::filesystem::path DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

// The places where a module of the program (a part opened only when first
// needed) is looked for, in order: beside the executable, then in the private
// library folder of a system installation (lib/games/pomavert beside the
// executable's bin folder).
std::vector<std::filesystem::path> ModulePlaces(std::string_view fileName);

// The DIR of "--folder DIR" or "--folder=DIR", if given.
std::optional<std::filesystem::path> FolderOption(int argc, const char* const* argv);

// The program folder followed by a relative path written with either slash,
// for example InstallPath("\\data\\set.ini") or InstallPath("data/set.ini").
// A path inside data\ lies in the data folder.
std::filesystem::path InstallPath(std::string_view relative);

}  // namespace pomavert
