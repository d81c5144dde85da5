// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pomavert {

// The levels a game can be played at: 1 to kPlayableLevels.
inline constexpr int kLowestLevel = 1;
inline constexpr int kPlayableLevels = 5;

// The high score file and the online lists keep one block of scores per
// level, plus a sixth block that is never played but always carried along:
// older files have it, and the score server takes uploads for it.
inline constexpr int kHighScoreBlocks = 6;

// True for a level the rules can play.
constexpr bool IsPlayableLevel(int level) { return level >= kLowestLevel && level <= kPlayableLevels; }

}  // namespace pomavert
