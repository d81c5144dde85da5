// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <string_view>

namespace pomavert {
namespace {

constexpr std::string_view kFolder = "--folder";

// The ball sheet: without it there is no game to show.
constexpr std::string_view kBallSheet = "Image/mainball1.bmp";

CommandLine Refused(std::string problem) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.problem = std::move(problem);
  return line;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::ShowHelp;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::ShowVersion;
      return line;
    }
    if (arg == kFolder) {
      if (i + 1 >= argc) return Refused("the option --folder needs a folder");
      line.folder = argv[++i];
    } else if (arg.starts_with(kFolder) && arg.size() > kFolder.size() && arg[kFolder.size()] == '=') {
      if (arg.size() == kFolder.size() + 1) return Refused("the option --folder needs a folder");
      line.folder = std::filesystem::path(arg.substr(kFolder.size() + 1));
    } else if (arg.starts_with("-")) {
      return Refused("unknown option " + std::string(arg));
    } else {
      return Refused("unexpected argument " + std::string(arg));
    }
  }
  return line;
}

std::string Usage() {
  return "Usage: pomavert [--folder DIR]\n"
         "Play Pomavert, a lines-of-five puzzle on a 9 x 9 board.\n"
         "\n"
         "  --folder DIR   play from the installation in DIR (its Image/, Sounds/ and data/)\n"
         "  -h, --help     show this help and exit\n"
         "  --version      show the version and exit\n";
}

std::optional<std::string> FolderProblem(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::string name = "the folder " + folder.string();
  if (!std::filesystem::exists(folder, ec)) return name + " does not exist";
  if (!std::filesystem::is_directory(folder, ec)) return name + " is not a folder";
  if (!std::filesystem::is_regular_file(folder / kBallSheet, ec))
    return name + " holds no game pictures (" + std::string(kBallSheet) + " is missing)";
  return std::nullopt;
}

}  // namespace pomavert
