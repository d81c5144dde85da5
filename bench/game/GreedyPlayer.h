// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/Replay.h"
#include "platform/Clock.h"

namespace pomavert {

// A whole game of `level` played by a player who looks one move ahead (the
// move that leaves the longest runs of each colour, a finished line above
// all), recorded with the seeds pinned from `seed`, a move every 1.5 s
// from `start`. It ends when the board is full or after `maxMoves` moves
// (then without the end of the game).
Replay PlayGreedyGame(std::uint32_t seed, int level, int maxMoves, Moment start);

// The number of moves in a replay.
int MovesIn(const Replay& replay);

}  // namespace pomavert
