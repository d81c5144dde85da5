// The saved game under SIGKILL at random moments of its save: after every
// kill it is the old game or a newer one, whole, and the next start clears
// what the killed save left and saves again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/SavedGame.h"
#include "KillWhileWriting.h"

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
  const fs::path folder = fs::temp_directory_path() / ("pomavert-kill-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "s.sav";
  test::KillWritersRepeatedly(
      {folder,
       [&] {
         const auto game = ReadSavedGame(file);
         if (!game || SerializeSavedGame(*game) != SerializeSavedGame(Version(game->seconds))) return -1;
         return static_cast<int>(game->seconds);
       },
       [&](int version) { return WriteSavedGame(file, Version(version)); },
       [&] { ClearStaleScratchFiles(file); }},
      250, 20261218);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace pomavert
