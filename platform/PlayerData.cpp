// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerData.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/ProgramFolder.h"

namespace pomavert {
namespace {

namespace fs = std::filesystem;

// Picks the folder for the player's files and prepares it before the game uses it. The environment
// is read into a plain struct, a path is worked out from that struct alone, and SettleDataFolder
// then creates the folder, fills its gaps from the installation and hands it to SetDataFolder. The
// data folder is switched last, so after a reported failure it still points where it did before.
// SetProgramFolder resets the data folder, so a call to it has to come before SettleDataFolder.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeOfUser() {
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

// Creating a file in a folder needs both write and search permission on it, hence the two flags.
bool MayWriteIn(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder, ec) && access(folder.c_str(), W_OK | X_OK) == 0;
}

// Folders made here are the player's alone.
bool MakePrivateFolder(const fs::path& folder, std::error_code& ec) {
  // An existing folder ends the recursion and keeps its permissions; the folders below it are then
  // made from the outermost inwards.
  if (fs::is_directory(folder, ec)) return true;
  if (!MakePrivateFolder(folder.parent_path(), ec)) return false;
  // False without an error means the folder already exists, for example because another process
  // has just made it, so that is no failure.
  if (!fs::create_directory(folder, ec) && ec) return false;
  fs::permissions(folder, fs::perms::owner_all, ec);
  return !ec;
}

// Links are not followed, so a dangling link counts as there. So does a path whose status cannot
// be read, which keeps the seeding from touching it.
bool IsThere(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

bool SeedMissingFiles(const fs::path& from, const fs::path& to, std::error_code& ec) {
  if (!fs::is_directory(from, ec)) return true;  // nothing shipped to copy
  for (const fs::directory_entry& file : fs::directory_iterator(from, ec)) {
    const fs::path target = to / file.path().filename();
    if (!file.is_regular_file() || IsThere(target)) continue;
    if (!fs::copy_file(file.path(), target, ec)) return false;
    // The copy takes over the source's permissions, and an installed file may be read-only; the
    // player must be able to save to it.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, ec);
    if (ec) return false;
  }
  // If the folder could not be opened, the loop had no turns and the error arrives here.
  return !ec;
}

}  // namespace

PlayerEnvironment PlayerEnvironmentNow() {
  PlayerEnvironment env{Variable("XDG_DATA_HOME"), Variable("HOME")};
  if (env.home.empty()) env.home = HomeOfUser();
  return env;
}

std::optional<fs::path> PlayerDataFolder(const PlayerEnvironment& env) {
  const fs::path xdg = env.xdgDataHome;
  // An empty path is not absolute, so an unset variable falls through to the home folder.
  if (xdg.is_absolute()) return xdg / "pomavert" / "data";
  const fs::path home = env.home;
  if (home.is_absolute()) return home / ".local" / "share" / "pomavert" / "data";
  return std::nullopt;
}

std::optional<std::string> SettleDataFolder(const PlayerEnvironment& env) {
  const fs::path installed = ProgramFolder() / "data";
  if (ProgramFolderKind() == FolderKind::Portable && MayWriteIn(installed)) return std::nullopt;

  const auto own = PlayerDataFolder(env);
  if (!own) return "pomavert: no home folder to keep settings and high scores in; they will not be saved";
  std::error_code ec;
  if (!MakePrivateFolder(*own, ec) || !SeedMissingFiles(installed, *own, ec))
    return "pomavert: cannot use " + own->string() + " (" + ec.message() + "); settings and high scores will not be saved";
  SetDataFolder(*own);
  return std::nullopt;
}

}  // namespace pomavert
