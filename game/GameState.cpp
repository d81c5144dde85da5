// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameState.h"

namespace pomavert {

std::int16_t CountFreeCells(const BoardGrid& board) {
  std::int16_t free = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) free = static_cast<std::int16_t>(free + (board(x, y) == Empty));
  return free;
}

}  // namespace pomavert
