// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "game/Replay.h"
#include "server/storage/Scores.h"

namespace pomavert::bench {

// Whole games by the greedy player, each of `least` to `most` moves and
// ended, started two hours ago: the first `count` such games among the
// seeds 1, 2, ... (levels in turn).
std::vector<Replay> GreedyGames(int count, int least, int most);

// The upload the game would make of a replay: its score, date, time and
// file, under `name`.
server::Upload UploadOf(const Replay& replay, const std::string& name);

}  // namespace pomavert::bench
