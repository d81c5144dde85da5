// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pomavert {

// What the command line asks for. Answering it needs no display, so it is
// read before any window exists.
struct CommandLine {
  enum class Action { Play, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Play;
  std::optional<std::filesystem::path> folder;  // "--folder DIR" or "--folder=DIR"
  std::optional<std::filesystem::path> replay;  // "--replay FILE" or "--replay=FILE": watched at the start
  std::string problem;                          // why it was refused
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

// The text of --help.
std::string Usage();

// Why a folder named by --folder cannot hold the game, or nothing when it can.
std::optional<std::string> FolderProblem(const std::filesystem::path& folder);

}  // namespace pomavert
