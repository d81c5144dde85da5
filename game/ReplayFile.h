// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

#include "common/UploadProtocol.h"
#include "game/Replay.h"
#include "platform/Files.h"

namespace pomavert {

// The replay file (.pomavert-replay), laid out in docs/replay-format.md: a
// header, the events packed into a few bytes each, and a checksum. A game the
// score server dealt is written in version 2, with the server's game id;
// every other game in version 1, which older readers know.
inline constexpr std::uint8_t kReplayVersion = 1;
inline constexpr std::uint8_t kDealtReplayVersion = 2;
inline constexpr std::size_t kMaxReplayEvents = 100000;

// Why a replay file was refused. Each reader of replays tells it in its own
// words: the game to the player, the score server to the uploader.
struct ReplayReadFault {
  enum class Kind : std::uint8_t {
    Unreadable,          // the file could not be read at all: `error` says why
    TooLarge,            // larger than kMaxReplayBytes
    NotAReplay,          // no replay's header
    HeaderCutShort,
    OtherVersion,        // `version` is the file's
    Damaged,             // the checksum does not match: damaged or cut short
    UnknownLevel,
    ImpossibleStart,     // a start date the game's clock cannot hold
    UnknownStart,        // neither a new game, a board nor a dealt game of its version
    GameIdCutShort,      // a dealt game without its whole id
    StartBoardCutShort,
    StartBoardNotAGame,
    TooManyEvents,       // more than kMaxReplayEvents
    EventCutShort,
    NumberTooLong,
    ClockOverrun,        // the game's clock runs past what 32 bits hold
    SeedOutOfRange,
    MoveCutShort,
    MoveOffTheBoard,
    UnknownEvent,
  };
  Kind kind = Kind::Unreadable;
  std::size_t byte = 0;    // where in the file an event's fault lies
  int version = 0;         // for OtherVersion
  std::error_code error;   // for Unreadable
};

// The replay in `bytes`, or nothing with the fault: anything damaged, cut
// short, too large or of another version is refused whole.
std::optional<Replay> ParseReplay(std::span<const std::uint8_t> bytes, ReplayReadFault* fault = nullptr);
// The bytes of a replay. The events' times must not go back (the recorder
// keeps them so); a time that does is written as no time passing.
Bytes SerializeReplay(const Replay& replay);

std::optional<Replay> ReadReplayFile(const std::filesystem::path& path, ReplayReadFault* fault = nullptr);
// Written through a scratch file and a rename; false, with the reason, when
// it could not be.
bool WriteReplayFile(const std::filesystem::path& path, const Replay& replay, std::error_code* error = nullptr);

}  // namespace pomavert
