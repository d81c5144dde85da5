// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

namespace pomavert::test {

// Runs `writeForever` in a child process and kills it with SIGKILL after a
// random delay of up to `longest`, the way a power cut or a kill -9 ends the
// game: no handler runs, nothing is flushed that was not flushed already.
inline void KillWhileWriting(const std::function<void()>& writeForever, std::mt19937& random,
                             std::chrono::microseconds longest) {
  const pid_t child = ::fork();
  if (child == 0) {
    writeForever();
    ::_exit(0);
  }
  std::uniform_int_distribution<long> delay(0, longest.count());
  std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

// A file written over and over in numbered versions, as the game rewrites it.
struct VersionedFile {
  std::filesystem::path folder;                   // holds the files and nothing else between writes
  std::function<int()> versionOnDisk;             // -1 when the file is not one whole version
  std::function<bool(int version)> write;         // the game's own write of a version
  std::function<void()> clearAtStart;             // what the game's start-up clears
  long filesKept = 1;                             // files a whole write leaves in the folder
};

// Kills writers of `file` `kills` times at random moments. After each kill
// the file must be the old version or a newer one, whole; the next start
// clears what the killed write left, writes again, and leaves only the file.
inline void KillWritersRepeatedly(const VersionedFile& file, int kills, unsigned seed) {
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(file.write(0));
  // Kills land anywhere in the first two writes of each child.
  const auto longest = 2 * std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - start) +
                       std::chrono::milliseconds(1);
  std::mt19937 random(seed);
  int finished = 0, halfDone = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const int before = file.versionOnDisk();
    ASSERT_GE(before, 0);
    KillWhileWriting(
        [&] {
          for (int version = before + 1;; ++version) file.write(version);
        },
        random, longest);
    const int after = file.versionOnDisk();
    ASSERT_GE(after, before) << "kill " << kill << ": the file is torn, or older than before";
    finished += after > before;
    halfDone += std::distance(std::filesystem::directory_iterator(file.folder), {}) > file.filesKept;

    file.clearAtStart();
    ASSERT_TRUE(file.write(after + 1));
    ASSERT_EQ(file.versionOnDisk(), after + 1);
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(file.folder), {}), file.filesKept)
        << "a scratch file survived the start";
  }
  // The kills must have hit writes both finished and half done.
  EXPECT_GT(finished, 0);
  EXPECT_GT(halfDone, 0);
  std::printf("%d kills: %d after a finished write, %d in the middle of one\n", kills, finished, halfDone);
}

}  // namespace pomavert::test
