// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "common/UploadProtocol.h"
#include "game/Replay.h"
#include "platform/Files.h"

namespace pomavert {

// The replay file (.pomavert-replay), laid out in docs/replay-format.md: a
// header, the events packed into a few bytes each, and a checksum.
inline constexpr std::uint8_t kReplayVersion = 1;
inline constexpr std::size_t kMaxReplayEvents = 100000;

// The replay in `bytes`, or nothing with the reason in `reason`: anything
// damaged, cut short, too large or of another version is refused whole.
std::optional<Replay> ParseReplay(std::span<const std::uint8_t> bytes, std::string* reason = nullptr);
// The bytes of a replay. The events' times must not go back (the recorder
// keeps them so); a time that does is written as no time passing.
Bytes SerializeReplay(const Replay& replay);

std::optional<Replay> ReadReplayFile(const std::filesystem::path& path, std::string* reason = nullptr);
// Written through a scratch file and a rename; false, with the reason, when
// it could not be.
bool WriteReplayFile(const std::filesystem::path& path, const Replay& replay, std::error_code* error = nullptr);

}  // namespace pomavert
