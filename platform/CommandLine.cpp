// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "common/Translatable.h"

#include <optional>
#include <string_view>

namespace pomavert {
namespace {

// Turns the arguments into a CommandLine value and judges whether a folder can hold the game,
// leaving it to the caller to show messages or act. ReadCommandLine() goes through the arguments
// once from left to right, with OptionValue() recognising both spellings of an option that takes a
// value. The first help or version request, or the first mistake, ends the reading, so the order
// of the arguments matters. The folder is only recorded there; FolderProblem() is the separate
// check that looks at the disk.
constexpr std::string_view kFolder = "--folder";
constexpr std::string_view kReplay = "--replay";

// The ball sheet: without it there is no game to show.
constexpr std::string_view kBallSheet = "Image/mainball1.bmp";

// The value of an option given as "NAME VALUE" or "NAME=VALUE"; nothing when
// `arg` is not that option. `i` moves past a value taken from the next argument.
std::optional<std::string_view> OptionValue(std::string_view name, std::string_view arg, int argc,
                                            const char* const* argv, int& i, bool& missing) {
  // An option without its value returns an empty view with `missing` set, not nothing, so the
  // caller can tell it from an argument that is some other option.
  missing = false;
  if (arg == name) {
    if (i + 1 >= argc) {
      missing = true;
      return std::string_view{};
    }
    return std::string_view(argv[++i]);
  }
  // The '=' test keeps a longer name such as "--folders" from passing as "--folder". "--folder="
  // matches but counts as missing its value.
  if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
    missing = arg.size() == name.size() + 1;
    return arg.substr(name.size() + 1);
  }
  return std::nullopt;
}

// Builds a fresh result, so a refusal carries none of the options read before it.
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
    bool missing = false;
    if (const auto folder = OptionValue(kFolder, arg, argc, argv, i, missing)) {
      if (missing) return Refused("the option --folder needs a folder");
      line.folder = std::filesystem::path(*folder);
    } else if (const auto replay = OptionValue(kReplay, arg, argc, argv, i, missing)) {
      if (missing) return Refused("the option --replay needs a replay file");
      line.replay = std::filesystem::path(*replay);
    } else if (arg.starts_with("-")) {
      // This test stands after the known options and before the bare file name, so a mistyped
      // option is not taken for a replay file.
      return Refused("unknown option " + std::string(arg));
    } else if (!line.replay) {
      // A file handed over by the desktop (the desktop entry's %f): a replay.
      line.replay = std::filesystem::path(arg);
    } else {
      return Refused("unexpected argument " + std::string(arg));
    }
  }
  return line;
}

std::string Usage() {
  return QT_TRANSLATE_NOOP("CommandLine",
                           "Usage: pomavert [--folder DIR] [--replay FILE | FILE]\n"
                           "Play Pomavert, a lines-of-five puzzle on a 9 x 9 board.\n"
                           "\n"
                           "  --folder DIR   play from the installation in DIR (its Image/, Sounds/ and data/)\n"
                           "  --replay FILE  watch the game recorded in FILE (a .pomavert-replay file);\n"
                           "                 a FILE named alone is watched the same way\n"
                           "  -h, --help     show this help and exit\n"
                           "  --version      show the version and exit\n");
}

// The checks go from general to particular, so the message names the first thing that is wrong.
// The error_code overloads do not throw; a query that fails answers false and is reported as a
// problem.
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
