// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BoardText.h"
#include "game/SavedGame.h"
#include "game/GameSetUp.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"

namespace pomavert {
namespace {

using test::Rows;
using test::StateWithBoard;
namespace fs = std::filesystem;

// Checks the 87-byte saved game: 81 board bytes, two for the score and four for the playing time,
// low byte first. Some tests work on bytes in memory, damaging a valid array and parsing it. The
// others capture a game state, write it, read it back and restore it, or let the closing rule keep
// or delete the file. GoogleTest builds a new fixture for each test, so the name s.sav can be
// reused without one test seeing another's file.
class TempFolder : public ::testing::Test {
 protected:
  fs::path File(const char* name) const { return folder_ / name; }

  test::TempFolder folder_;
};

// Eleven cells are filled, which leaves 70 free; the round trip test counts on that number.
GameState SampleGame() {
  GameState state = StateWithBoard(Rows{
      "1 . . . . . . . 2",
      ". A . . . . . . .",
      ". . + . . . . . .",
      ". . . x . . . . .",
      ". . . . # . . . .",
      ". . . . . H . . .",
      ". . . . . . 8 . .",
      ". . . . . . . 7 .",
      "3 . . . . . . . 4",
  });
  state.Score = 1234;
  return state;
}

// The smallest useful valid file: one filled cell, a score of 10 and no playing time. Tests change
// single bytes of it, so a refusal comes from the change alone.
Bytes ValidBytes() {
  Bytes bytes(kSavedGameSize, 0);
  bytes[0] = 5;
  bytes[81] = 10;  // score 10
  return bytes;
}

// A playing time over nine hours, beyond what a 16-bit count could hold.
constexpr std::int32_t kLongGame = 40000 + 3 * 65536;

using SavedGameFile = TempFolder;

TEST_F(SavedGameFile, RoundTripKeepsEveryByteInPlace) {
  const Moment now = Now();
  GameState state = SampleGame();
  // The start is moved back by the wanted playing time, because the capture works out the seconds
  // from the start and the moment it is given.
  state.StartTime = MinusSeconds(now, kLongGame);
  const SavedGame saved = CaptureGame(state, now);
  ASSERT_TRUE(WriteSavedGame(File("s.sav"), saved));

  const auto bytes = ReadWholeFile(File("s.sav"));
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 87u);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) EXPECT_EQ((*bytes)[9 * (x - 1) + (y - 1)], state.Board(x, y)) << x << "," << y;
  EXPECT_EQ((*bytes)[81], 1234 & 0xFF);
  EXPECT_EQ((*bytes)[82], 1234 >> 8);
  // 236608 is 0x00039C40, so the four bytes are 40, 9C, 03 and 00 in hex. A count cut to 16 bits
  // would lose the 03 and come back as 40000.
  EXPECT_EQ((*bytes)[83], kLongGame & 0xFF);
  EXPECT_EQ((*bytes)[84], (kLongGame >> 8) & 0xFF);
  EXPECT_EQ((*bytes)[85], (kLongGame >> 16) & 0xFF);
  EXPECT_EQ((*bytes)[86], 0);
  // Counts the folder's entries: only s.sav itself may remain after a successful write.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), {}), 1) << "a scratch file was left";

  const auto read = ReadSavedGame(File("s.sav"));
  ASSERT_TRUE(read);
  EXPECT_EQ(SerializeSavedGame(*read), *bytes);

  // Starts out with values from another game, so that the restore has to overwrite them and not
  // merely fill in a fresh state.
  GameState restored;
  restored.Level = 5;
  restored.GameOver = true;
  restored.BombMoved = true;
  const Moment later = now + std::chrono::seconds(100);
  // Restoring 100 seconds after the capture must not add those seconds: the clock goes on from the
  // saved time, and five seconds later it shows five more.
  RestoreGame(restored, *read, later);
  EXPECT_EQ(restored.Board.codes, state.Board.codes);
  EXPECT_EQ(restored.FreeCells, 81 - 11) << "the blocked cell is not free";
  EXPECT_EQ(restored.Score, 1234);
  EXPECT_EQ(PlayingSeconds(restored, later), kLongGame);
  EXPECT_EQ(PlayingSeconds(restored, later + std::chrono::seconds(5)), kLongGame + 5);
  EXPECT_FALSE(restored.BombMoved);
}

TEST(SavedGame, RefusesDamagedFiles) {
  struct Damage {
    const char* what;
    std::size_t size;
    // Index of the byte to overwrite, applied after the resize. The size cases write the 5 that is
    // already there, so only their length is wrong.
    std::size_t at;
    std::uint8_t value;
  };
  const Damage cases[] = {
      {"too short", 86, 0, 5},          {"too long", 88, 0, 5},          {"empty", 0, 0, 0},
      {"code 9", 87, 40, 9},            {"code 10", 87, 0, 10},          {"code 19", 87, 80, 19},
      {"code 22", 87, 7, 22},           {"code 24", 87, 7, 24},          {"code 255", 87, 7, 255},
      {"negative score", 87, 82, 0x80}, {"negative time", 87, 86, 0xFF},
  };
  for (const auto& c : cases) {
    Bytes bytes = ValidBytes();
    bytes.resize(c.size);
    // The empty case has no byte 0 to write, hence the bounds check.
    if (c.at < bytes.size()) bytes[c.at] = c.value;
    EXPECT_FALSE(ParseSavedGame(bytes)) << c.what;
  }
  // A full board cannot come from play: no move and no end of the game.
  Bytes full = ValidBytes();
  // Only the 81 cells are filled; score and time stay valid. Freeing cell 40 afterwards makes the
  // same bytes acceptable, so the missing free cell was the sole reason for the refusal.
  std::fill_n(full.begin(), 81, 3);
  full[7] = 23;
  EXPECT_FALSE(ParseSavedGame(full)) << "no free cell";
  full[40] = 0;
  EXPECT_TRUE(ParseSavedGame(full)) << "one free cell";
}

TEST(SavedGame, AcceptsEveryKnownCodeAndTheLimits) {
  Bytes bytes = ValidBytes();
  // The codes missing from this list, 9, 10, 19, 22 and those from 24 up, are the ones the damage
  // test draws its bad codes from. A new cell code needs a change in both places.
  const CellCode known[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 23};
  for (std::size_t i = 0; i < std::size(known); ++i) bytes[i] = known[i];
  bytes[81] = 0xFF;
  bytes[82] = 0x7F;  // score 32767
  // With 0x7F on top this is 0x7FFFFFFF, the largest signed 32-bit number; one more would set the
  // sign bit and be refused as negative.
  bytes[83] = bytes[84] = bytes[85] = 0xFF;
  bytes[86] = 0x7F;  // the longest time
  const auto game = ParseSavedGame(bytes);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->score, 32767);
  EXPECT_EQ(game->seconds, 2147483647);
  EXPECT_EQ(game->board[19], 23);
  EXPECT_EQ(SerializeSavedGame(*game), bytes);
}

TEST_F(SavedGameFile, MissingHugeOrSpecialFileReadsAsNothing) {
  EXPECT_FALSE(ReadSavedGame(File("s.sav")));
  fs::create_directory(File("s.sav"));
  EXPECT_FALSE(ReadSavedGame(File("s.sav")));
  fs::remove(File("s.sav"));
  // A saved game followed by gigabytes: refused after reading 88 bytes.
  ASSERT_TRUE(WriteFileAtomically(File("s.sav"), ValidBytes()));
  // The first 87 bytes stay a valid game, so only the extra length can cause the refusal.
  fs::resize_file(File("s.sav"), std::uintmax_t{3} << 30);
  EXPECT_FALSE(ReadSavedGame(File("s.sav")));
}

TEST_F(SavedGameFile, FailedWriteLeavesTheOldGame) {
  const Bytes old = ValidBytes();
  ASSERT_TRUE(WriteFileAtomically(File("s.sav"), old));
  // The limit of 40 bytes lies below the 87 a save needs. It is set after the old game is written,
  // which would otherwise fail too.
  test::FileSizeLimit full(40);  // the disk fills up half way

  EXPECT_FALSE(WriteSavedGame(File("s.sav"), CaptureGame(SampleGame(), Now())));
  EXPECT_EQ(ReadWholeFile(File("s.sav")), old);
  EXPECT_FALSE(WriteSavedGame(File("missing/s.sav"), SavedGame{}));
}

TEST_F(SavedGameFile, ClosingKeepsOnlyAGameWorthKeeping) {
  struct Case {
    const char* what;
    bool autoSave, gameOver;
    int free;
    bool kept;
  };
  const Case cases[] = {
      {"running game", true, false, 10, true},   {"four free cells", true, false, 4, true},
      {"three free cells", true, false, 3, false}, {"game over", true, true, 10, false},
      {"auto-save off", false, false, 10, false},
  };
  // Each round puts a file with score 10 in place first, so a kept game must replace it, seen by
  // the score 1234, and a rejected one must remove it.
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFileAtomically(File("s.sav"), ValidBytes()));
    GameState state = SampleGame();
    state.AutoSaveOn = c.autoSave;
    state.GameOver = c.gameOver;
    // Set by hand and not matched to the board, to test the limit between three and four free
    // cells directly.
    state.FreeCells = static_cast<std::int16_t>(c.free);
    state.StartTime = Now();

    EXPECT_EQ(ShouldKeepGameOnExit(state, state), c.kept) << c.what;
    EXPECT_TRUE(KeepOrDeleteSavedGame(state, state, File("s.sav"), Now())) << c.what;
    if (c.kept) {
      const auto saved = ReadSavedGame(File("s.sav"));
      ASSERT_TRUE(saved) << c.what;
      EXPECT_EQ(saved->score, 1234) << c.what;
    } else {
      EXPECT_FALSE(fs::exists(File("s.sav"))) << c.what;
    }
  }
  // The last case above has already deleted the file.
  GameState off;
  off.AutoSaveOn = false;
  EXPECT_TRUE(KeepOrDeleteSavedGame(off, off, File("s.sav"), Now())) << "nothing to delete is no failure";
}

}  // namespace
}  // namespace pomavert
