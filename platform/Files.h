#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pomavert {

using Bytes = std::vector<std::uint8_t>;

// The whole file, or nothing when it cannot be read.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path);

// Replaces a file so that it is either the old file or the complete new one,
// never half: the bytes go to a scratch file beside it (by default the name
// with ".tmp" added), are flushed to disk, and the scratch file is renamed
// over the target. Returns false, and leaves the old file, on any failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         const std::filesystem::path& scratch = {});
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         const std::filesystem::path& scratch = {});

// Deletes the file if it exists; true when it is gone afterwards.
bool RemoveFileIfExists(const std::filesystem::path& path);

}  // namespace pomavert
