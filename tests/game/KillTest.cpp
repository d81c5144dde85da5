// The saved game under SIGKILL at random moments of its save: after every
// kill it is the old game or a newer one, whole, and the next start clears
// what the killed save left and saves again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "game/SavedGame.h"
#include "tests/KillWhileWriting.h"

namespace pomavert {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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

// The version on disk; -1 when the file is not a whole save of one version.
int VersionOnDisk(const fs::path& file) {
  const auto game = ReadSavedGame(file);
  if (!game || SerializeSavedGame(*game) != SerializeSavedGame(Version(game->seconds))) return -1;
  return game->seconds;
}

TEST(KilledSave, LeavesTheOldOrTheNewGameWholeEveryTime) {
  const fs::path folder = fs::temp_directory_path() / ("pomavert-kill-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "s.sav";
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(WriteSavedGame(file, Version(0)));
  const auto longest =
      2 * std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) + 1000us;
  std::mt19937 random(20261218);
  int changed = 0, scratchLeft = 0;
  constexpr int kKills = 250;
  for (int kill = 0; kill < kKills; ++kill) {
    const int before = VersionOnDisk(file);
    ASSERT_GE(before, 0);
    testing::KillWhileWriting(
        [&] {
          for (int version = before + 1;; ++version) WriteSavedGame(file, Version(version));
        },
        random, longest);
    const int after = VersionOnDisk(file);
    ASSERT_GE(after, before) << "kill " << kill << ": the saved game is torn, or older than before";
    changed += after > before;
    scratchLeft += std::distance(fs::directory_iterator(folder), {}) > 1;

    // The next start: clear the killed save's scratch file, then save.
    ClearStaleScratchFiles(file);
    ASSERT_TRUE(WriteSavedGame(file, Version(after + 1)));
    ASSERT_EQ(VersionOnDisk(file), after + 1);
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "a scratch file survived the start";
  }
  EXPECT_GT(changed, 0);
  EXPECT_GT(scratchLeft, 0);
  std::printf("%d kills: %d after a finished save, %d in the middle of one\n", kKills, changed, scratchLeft);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace pomavert
