// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace pomavert {

using Bytes = std::vector<std::uint8_t>;

// At most `limit` bytes from the start of a regular file. Nothing when the
// path is missing, cannot be read, or is not a regular file: a folder, a
// named pipe or a device is never opened for reading in earnest, so it can
// neither block nor feed endless bytes. `error`, when given, says why.
std::optional<Bytes> ReadFileUpTo(const std::filesystem::path& path, std::size_t limit,
                                  std::error_code* error = nullptr);

// The whole regular file, for tools and tests; the game reads its files
// through ReadFileUpTo with the size its format can hold.
inline std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path) {
  return ReadFileUpTo(path, std::numeric_limits<std::size_t>::max());
}

// Replaces a file so that it is either the old file or the complete new one,
// never half: the bytes go to a scratch file of a fresh name beside it
// ("<name>.XXXXXX.tmp"), are flushed to disk, and the scratch file is
// renamed over the target. Returns false, and leaves the old file, on any
// failure; the scratch file is then removed and `error`, when given, says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::error_code* error = nullptr);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         std::error_code* error = nullptr);

// Removes the scratch files that writes of `path` left behind when they were
// killed, and the fixed-name scratch files of older versions ("<name>.tmp",
// and the given `older` names). Only regular files that no running write
// holds are removed; folders and everything else are left alone.
void ClearStaleScratchFiles(const std::filesystem::path& path,
                            std::span<const std::filesystem::path> older = {});

// Deletes the file if it exists; true when it is gone afterwards, else
// `error`, when given, says why.
bool RemoveFileIfExists(const std::filesystem::path& path, std::error_code* error = nullptr);

// "<file>: <reason>", the part of a message that tells the player which file
// failed and why.
std::string FileAndReason(const std::filesystem::path& file, const std::error_code& error);

}  // namespace pomavert
