// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "Http.h"
#include "game/Replay.h"

namespace pomavert::test {

// A whole game of random moves, recorded as the window records one, ended
// a moment ago.
struct RecordedGame {
  Replay replay;
  std::string bytes;  // the replay file
  int score = 0;
  int seconds = 0;  // the playing time the game writes for it
  int moves = 0;
};

// The same `seed` gives the same game (its start aside). With `fromBoard`,
// a game continued from a saved game that had no replay.
RecordedGame RecordGame(int level, std::uint64_t seed, const SavedGame* fromBoard = nullptr);

// The upload's six fields for the game, as the game sends them.
Fields FieldsOf(const RecordedGame& game, const std::string& name = "Ann");

// The upload with the replay in its body, under the replay's content type.
Reply PostReplay(int port, const std::string& target, const std::string& replay);

}  // namespace pomavert::test
