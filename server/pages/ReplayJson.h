// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "server/storage/ScoreStore.h"

namespace pomavert::server {

// A stored game for the replay page: the entry, and the board after the
// set-up and after every move, so the page draws what the rules played
// here and runs none of its own. A cell is one character: '.' empty, '1'..'8'
// a ball, 'a'..'h' a fixed ball of that colour, '+' and 'x' the bombs, '#'
// the blocked cell; a board is 81 of them, row by row from the top left.
// Nothing when the replay cannot be played.
std::optional<std::string> RenderReplayJson(const StoredReplay& stored);

}  // namespace pomavert::server
