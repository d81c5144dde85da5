// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "game/GameState.h"
#include "platform/Files.h"

namespace pomavert {

// The saved game file: 81 board bytes (column by column), the score as a
// signed 16-bit number and the playing time in seconds as a signed 32-bit
// number, little-endian: 87 bytes.
constexpr std::size_t kSavedGameSize = 87;
// Where Board(x, y) stands in the file and in SavedGame::board.
constexpr std::size_t SavedBoardByte(int x, int y) { return 9 * (x - 1) + (y - 1); }

struct SavedGame {
  std::array<CellCode, 81> board{};  // byte 9(x-1) + (y-1) holds Board(x, y)
  std::int16_t score = 0;
  std::int32_t seconds = 0;
};

// Refuses anything that is not exactly 87 bytes, holds an unknown cell code,
// a negative score or time, or a board with no free cell (play never leaves
// one, and such a game could take no move and never end).
std::optional<SavedGame> ParseSavedGame(std::span<const std::uint8_t> bytes);
Bytes SerializeSavedGame(const SavedGame& game);

std::optional<SavedGame> ReadSavedGame(const std::filesystem::path& path);
// Written through a scratch file and a rename; false, with the reason, when
// it could not be.
bool WriteSavedGame(const std::filesystem::path& path, const SavedGame& game, std::error_code* error = nullptr);

// The running game as it is saved, its playing time counted up to now.
SavedGame CaptureGame(const BoardAndScore& game, Moment now);

}  // namespace pomavert
