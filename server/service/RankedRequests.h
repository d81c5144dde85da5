// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/GameState.h"
#include "server/service/DealtSeeds.h"

namespace pomavert::server {

// The bodies of the ranked play requests, read strictly: one JSON object
// with exactly the fields its request names (in any order, each once),
// whole numbers without sign, fraction or exponent, the game id as 32
// lowercase hex digits, cells as [x, y] with x and y 1..9. Anything else
// (another protocol, an unknown or missing field, a level out of range) is
// refused with the reason, for the answer's message.
inline constexpr int kRankedProtocol = 1;
inline constexpr std::size_t kRankedBodyBytes = 1024;

struct StartRequest {
  int Level = 1;
};

struct MoveRequest {
  RankedGameId Game{};
  std::uint32_t Move = 0;  // from 1
  Cell From = 0, To = 0;
  std::uint32_t Ms = 0;
};

struct ResumeRequest {
  RankedGameId Game{};
  std::uint32_t Resume = 0;  // from 1
  std::uint32_t Ms = 0;
};

template <class Request>
struct RequestRead {
  std::optional<Request> Accepted;
  std::string Reason;  // why not, as an English sentence without its full stop
};

RequestRead<StartRequest> ReadStartRequest(std::string_view body);
RequestRead<MoveRequest> ReadMoveRequest(std::string_view body);
RequestRead<ResumeRequest> ReadResumeRequest(std::string_view body);

// The id as 32 lowercase hex digits, and back; nothing for anything else.
std::string GameIdText(const RankedGameId& game);
std::optional<RankedGameId> ParseGameId(std::string_view text);

}  // namespace pomavert::server
