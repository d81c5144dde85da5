// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzFolder.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace pomavert::fuzzing {

namespace {

constexpr std::string_view kPrefix = "pomavert-fuzz-";

// libFuzzer ends without running exit handlers, so each run removes the
// folders of runs that have ended.
void RemoveFoldersOfEndedRuns(const std::filesystem::path& base) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kPrefix)) continue;
    const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + kPrefix.size()));
    if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), error);
  }
}

}  // namespace

const std::filesystem::path& FuzzFolder() {
  static const std::filesystem::path folder = [] {
    // Memory-backed where there is one: a file per input is the slow part.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    RemoveFoldersOfEndedRuns(base);
    auto made = base / (std::string(kPrefix) + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

std::filesystem::path PutInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const auto path = FuzzFolder() / name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

void Fail(const char* what) {
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

}  // namespace pomavert::fuzzing
