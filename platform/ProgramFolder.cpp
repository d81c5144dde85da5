// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include <string>

namespace pomavert {
namespace {

// Works out where the installation, its data folder and its modules lie, starting from the running
// executable. One shared Folders value holds the result: it is found on first use, and the setters
// then overwrite it. Setting the program folder also resets the data folder, so a separate data
// folder has to be set afterwards. InstallPath sends each relative path to one of the two folders.
constexpr std::string_view kDataFolderName = "data";

// The link in /proc names the real binary even when the game was started through PATH or a
// symbolic link. If it cannot be read, the current folder stands in.
std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

bool HoldsPictures(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder / "Image", ec);
}

struct Folders {
  std::filesystem::path program;
  std::filesystem::path data;
  FolderKind kind = FolderKind::Portable;
};

Folders FoundFolders() {
  Folders found;
  const auto exe = ExecutableFolder();
  const auto shared = (exe / POMAVERT_SHARED_DATA_FROM_BINARY).lexically_normal();
  // Pictures beside the executable win over shared ones. When neither place has them, the result
  // is still the executable's folder, as Portable.
  const bool isShared = !HoldsPictures(exe) && HoldsPictures(shared);
  found.kind = isShared ? FolderKind::Shared : FolderKind::Portable;
  found.program = isShared ? shared : exe;
  found.data = found.program / kDataFolderName;
  return found;
}

Folders& Current() {
  static Folders folders = FoundFolders();
  return folders;
}

}  // namespace

std::filesystem::path ProgramFolder() { return Current().program; }

void SetProgramFolder(const std::filesystem::path& folder, FolderKind kind) {
  // Made absolute now, so that a later change of the current folder does not move it.
  const auto program = std::filesystem::absolute(folder);
  Current() = {program, program / kDataFolderName, kind};
}

FolderKind ProgramFolderKind() { return Current().kind; }

std::filesystem::path DataFolder() { return Current().data; }

void SetDataFolder(const std::filesystem::path& folder) { Current().data = std::filesystem::absolute(folder); }

std::vector<std::filesystem::path> ModulePlaces(std::string_view fileName) {
  // Starts from the executable and not from Current(), so SetProgramFolder does not change where
  // modules are sought. Whether the files exist is left to the caller.
  const auto exe = ExecutableFolder();
  return {exe / fileName, (exe / POMAVERT_MODULES_FROM_BINARY / fileName).lexically_normal()};
}

std::optional<std::filesystem::path> FolderOption(int argc, const char* const* argv) {
  constexpr std::string_view kOption = "--folder";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == kOption && i + 1 < argc) return std::filesystem::path(argv[i + 1]);
    // The '=' must follow at once, so "--folders=x" does not match. A bare "--folder" as the last
    // argument is passed over.
    if (arg.starts_with(kOption) && arg.size() > kOption.size() && arg[kOption.size()] == '=')
      return std::filesystem::path(arg.substr(kOption.size() + 1));
  }
  return std::nullopt;
}

std::filesystem::path InstallPath(std::string_view relative) {
  std::string rel(relative);
  for (char& c : rel)
    if (c == '\\') c = '/';
  while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
  // "\\data\\set.ini" has become "data/set.ini" by now. The leading slashes had to go, because
  // appending an absolute path would replace the folder in front of it.
  if (rel == kDataFolderName) return DataFolder();
  // The slash test keeps a name such as "database.bin" in the program folder.
  if (rel.starts_with(kDataFolderName) && rel[kDataFolderName.size()] == '/')
    return DataFolder() / rel.substr(kDataFolderName.size() + 1);
  return Current().program / rel;
}

}  // namespace pomavert
