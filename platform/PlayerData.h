// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pomavert {

// The parts of the environment that say where a player's own files go.
struct PlayerEnvironment {
  std::string xdgDataHome;  // $XDG_DATA_HOME
  std::string home;         // $HOME, or the home folder of the user
};
PlayerEnvironment PlayerEnvironmentNow();

// $XDG_DATA_HOME/pomavert/data, or ~/.local/share/pomavert/data when
// XDG_DATA_HOME is unset or not an absolute path; nothing without a home.
std::optional<std::filesystem::path> PlayerDataFolder(const PlayerEnvironment& env);

// Decides, once at start-up, where the settings, the saved game and the high
// scores live: in the installation's data/ when the game may write there
// (a portable folder), else in the player's own folder, which gets a copy of
// each installation file it lacks. A file the player already has is never
// copied over, readable or not. Returns a line to show when the player's
// folder cannot be made and the game falls back on the installation's.
std::optional<std::string> SettleDataFolder(const PlayerEnvironment& env);

}  // namespace pomavert
