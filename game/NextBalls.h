// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"
#include "platform/Random.h"

namespace pomavert {

// Draws the codes of the coming three balls for the current level.
void ChooseNextBalls(BoardAndScore& game, RandomSource& random);

// Puts NextBalls on three random empty cells (NewCells, in placing order).
// Returns false, placing nothing, when two or fewer cells are free: the game
// has ended and the caller ends it.
bool PlaceNewBalls(BoardAndScore& game, RuleWork& work, RandomSource& random);

}  // namespace pomavert
