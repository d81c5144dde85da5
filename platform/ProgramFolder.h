#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace pomavert {

// The folder that holds the installation: the executable's folder, unless
// the command line names another with "--folder DIR".
std::filesystem::path ProgramFolder();
void SetProgramFolder(const std::filesystem::path& folder);

// The DIR of "--folder DIR" or "--folder=DIR", if given.
std::optional<std::filesystem::path> FolderOption(int argc, const char* const* argv);

// The program folder followed by a relative path written with either slash,
// for example InstallPath("\\data\\set.ini") or InstallPath("data/set.ini").
std::filesystem::path InstallPath(std::string_view relative);

}  // namespace pomavert
