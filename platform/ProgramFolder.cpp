#include "ProgramFolder.h"

#include <string>

namespace pomavert {
namespace {

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path& Folder() {
  static std::filesystem::path folder = ExecutableFolder();
  return folder;
}

}  // namespace

std::filesystem::path ProgramFolder() { return Folder(); }

void SetProgramFolder(const std::filesystem::path& folder) {
  Folder() = std::filesystem::absolute(folder);
}

std::optional<std::filesystem::path> FolderOption(int argc, const char* const* argv) {
  constexpr std::string_view kOption = "--folder";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == kOption && i + 1 < argc) return std::filesystem::path(argv[i + 1]);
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
  return Folder() / rel;
}

}  // namespace pomavert
