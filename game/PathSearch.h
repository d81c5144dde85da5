// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"

namespace pomavert {

// Finds the walk of the ball on `start` to the empty cell `target` through
// empty cells, by a breadth-first wave that expands up, right, down, left and
// traces back down, left, up, right. On success fills Path and PathLength and
// returns true; otherwise changes nothing and returns false.
bool FindPath(const BoardGrid& board, RuleWork& work, Cell start, Cell target);

// Whether some ball can move: a colour ball or a bomb with an empty cell
// beside it (a walk begins with such a step). Fixed balls and the blocked
// cell never move.
bool HasLegalMove(const BoardGrid& board);

}  // namespace pomavert
