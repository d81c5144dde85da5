// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game under SIGKILL at random moments of its save: after every
// kill it is the old game or a newer one, whole, and the next start clears
// what the killed save left and saves again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/ReplayFile.h"
#include "game/SavedGame.h"
#include "KillWhileWriting.h"
#include "TempFolder.h"

namespace pomavert {
namespace {

namespace fs = std::filesystem;

// Save number `version`: every byte of the board and the numbers depend on
// it, so a file mixed from two saves matches neither.
SavedGame Version(int version) {
  SavedGame game;
  for (std::size_t i = 0; i < game.board.size(); ++i)
    game.board[i] = static_cast<CellCode>(i % 9 == 0 ? Empty : 1 + (version + i) % 7);
  game.score = static_cast<std::int16_t>(version % 32768);
  game.seconds = version;
  return game;
}

TEST(KilledSave, LeavesTheOldOrTheNewGameWholeEveryTime) {
  const test::TempFolder folder;
  const fs::path file = folder / "s.sav";
  test::KillWritersRepeatedly(
      {folder.Path(),
       [&] {
         const auto game = ReadSavedGame(file);
         if (!game || SerializeSavedGame(*game) != SerializeSavedGame(Version(game->seconds))) return -1;
         return static_cast<int>(game->seconds);
       },
       [&](int version) { return WriteSavedGame(file, Version(version)); },
       [&] { ClearStaleScratchFiles(file); }},
      250, 20261218);
}

// Replay number `version`: its length and every seed depend on it.
Replay ReplayVersion(int version) {
  Replay replay;
  replay.level = static_cast<std::int16_t>(1 + version % 5);
  replay.startedAt = version;
  for (int i = 0; i < 50 + version % 200; ++i) {
    replay.events.push_back(ReplayEvent::Reseeded(static_cast<std::uint32_t>(version * 7919 + i)));
    replay.events.push_back(ReplayEvent::Moved(11, 99, static_cast<std::uint32_t>(1000 * i)));
  }
  return replay;
}

TEST(KilledSave, LeavesTheOldOrTheNewReplayWholeEveryTime) {
  const test::TempFolder folder;
  const fs::path file = folder / "s.replay";
  test::KillWritersRepeatedly(
      {folder.Path(),
       [&] {
         const auto replay = ReadReplayFile(file);
         if (!replay || !(*replay == ReplayVersion(static_cast<int>(replay->startedAt)))) return -1;
         return static_cast<int>(replay->startedAt);
       },
       [&](int version) { return WriteReplayFile(file, ReplayVersion(version)); },
       [&] { ClearStaleScratchFiles(file); }},
      250, 20261219);
}

}  // namespace
}  // namespace pomavert
