// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "game/SavedGame.h"

namespace pomavert {

// A game as it was played: where it started and, in order, what the player
// and the clock put into it. Together with the rules that is the whole game:
// the boards, the balls that came and the score all follow from it.
struct ReplayEvent {
  enum class Kind : std::uint8_t {
    Reseed,  // the random source took `seed` from the clock
    Move,    // the player moved the ball on `from` to `to`
    End,     // the game was over
    Resume,  // the game was saved, and continued in a later run
    Arrival,  // no ball could move: the coming balls arrived without a move
  };
  Kind kind = Kind::Reseed;
  std::uint32_t seed = 0;
  Cell from = 0;
  Cell to = 0;
  // Milliseconds since the game's start, for every kind but Reseed; never
  // smaller than the event before.
  std::uint32_t ms = 0;

  static ReplayEvent Reseeded(std::uint32_t seed) { return {Kind::Reseed, seed, 0, 0, 0}; }
  static ReplayEvent Moved(Cell from, Cell to, std::uint32_t ms) { return {Kind::Move, 0, from, to, ms}; }
  static ReplayEvent Ended(std::uint32_t ms) { return {Kind::End, 0, 0, 0, ms}; }
  static ReplayEvent Resumed(std::uint32_t ms) { return {Kind::Resume, 0, 0, 0, ms}; }
  static ReplayEvent ArrivedWithoutMove(std::uint32_t ms) { return {Kind::Arrival, 0, 0, 0, ms}; }
  bool operator==(const ReplayEvent&) const = default;
};

// The number the score server gave a game it deals: 128 random bits.
using DealtGameId = std::array<std::uint8_t, 16>;
// 32 lowercase hexadecimal digits, as the server writes it.
std::string DealtGameIdText(const DealtGameId& id);
// The id in 32 hexadecimal digits (either case); nothing for any other text.
std::optional<DealtGameId> ParseDealtGameId(std::string_view text);

struct Replay {
  std::int16_t level = 1;  // a playable level
  // When the game began: seconds since 1970 (UTC).
  std::int64_t startedAt = 0;
  // The board it began from when that was not a new game: a saved game from
  // before replays were kept.
  std::optional<SavedGame> restoredFrom;
  // The game the score server dealt, when it did: every seed came from it.
  // A dealt game is always a new game.
  std::optional<DealtGameId> dealtGame;
  std::vector<ReplayEvent> events;
};

bool operator==(const SavedGame& a, const SavedGame& b);
bool operator==(const Replay& a, const Replay& b);

// Milliseconds of the game's clock at `now`: from its start up to now, 0
// before the start, at most what 32 bits hold (seven weeks of play).
std::uint32_t GameMilliseconds(const BoardAndScore& game, Moment now);

}  // namespace pomavert
