// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SavedGame.h"

#include <algorithm>
#include <limits>

#include "game/GameSetUp.h"
#include "platform/LittleEndian.h"

namespace pomavert {
namespace {

// The saved game is turned into bytes and back here, and taken from the running game. Reading goes
// from ReadSavedGame through ParseSavedGame, which hands back a whole game or nothing; writing
// goes from CaptureGame through SerializeSavedGame to WriteSavedGame. Both ways share these
// offsets: the score follows the 81 board bytes and takes two, so the time starts at 83 and ends
// the 87 bytes.
constexpr std::size_t kScoreAt = 81;
constexpr std::size_t kSecondsAt = 83;

}  // namespace

std::optional<SavedGame> ParseSavedGame(std::span<const std::uint8_t> bytes) {
  // The exact size comes first, since the copy and the reads at fixed offsets below rely on all 87
  // bytes being there.
  if (bytes.size() != kSavedGameSize) return std::nullopt;
  SavedGame game;
  std::copy_n(bytes.begin(), game.board.size(), game.board.begin());
  if (!std::all_of(game.board.begin(), game.board.end(), IsKnownCode)) return std::nullopt;
  if (std::none_of(game.board.begin(), game.board.end(), [](CellCode code) { return code == Empty; }))
    return std::nullopt;
  game.score = ReadI16LE(bytes, kScoreAt);
  game.seconds = ReadI32LE(bytes, kSecondsAt);
  if (game.score < 0 || game.seconds < 0) return std::nullopt;
  return game;
}

Bytes SerializeSavedGame(const SavedGame& game) {
  Bytes bytes(kSavedGameSize);
  std::copy(game.board.begin(), game.board.end(), bytes.begin());
  WriteI16LE(bytes, kScoreAt, game.score);
  WriteI32LE(bytes, kSecondsAt, game.seconds);
  return bytes;
}

std::optional<SavedGame> ReadSavedGame(const std::filesystem::path& path) {
  // One byte more than a saved game, so that a longer file is seen and refused.
  const auto bytes = ReadFileUpTo(path, kSavedGameSize + 1);
  if (!bytes) return std::nullopt;
  return ParseSavedGame(*bytes);
}

bool WriteSavedGame(const std::filesystem::path& path, const SavedGame& game, std::error_code* error) {
  return WriteFileAtomically(path, SerializeSavedGame(game), error);
}

SavedGame CaptureGame(const BoardAndScore& game, Moment now) {
  SavedGame saved;
  // Columns are the outer count: Board(1, 2) goes to byte 1, Board(2, 1) to byte 9 and Board(9, 9)
  // to byte 80.
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) saved.board[SavedBoardByte(x, y)] = game.Board(x, y);
  saved.score = game.Score;
  saved.seconds = PlayingSeconds(game, now);
  return saved;
}

}  // namespace pomavert
