// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"

namespace pomavert {

// True when the neighbour code a counts as the colour of the reference b.
bool SameColor(CellCode a, CellCode b);

// Collects, for the four directions through cell c, the cells of c's colour
// that extend the line; true when some direction holds five or more.
bool FindLines(const BoardGrid& board, RuleWork& work, Cell c);

// Scores the lines found, after copying Score to PrevScore. Score stops at 32767.
void AddLineScore(BoardAndScore& game, const RuleWork& work);

// Clears CurrentCell and every line found, and gives their cells back.
void RemoveLines(BoardAndScore& game, RuleWork& work);

// Lists the occupied neighbours the bomb on CurrentCell will clear.
void FindBlastCells(const BoardGrid& board, RuleWork& work);

// Clears the bomb on CurrentCell and its occupied neighbours.
void RemoveBlastCells(BoardAndScore& game, RuleWork& work);

}  // namespace pomavert
