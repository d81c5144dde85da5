// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

#include "game/GameState.h"

namespace pomavert {

// Everything the turn tells the outside, apart from what it draws. The
// window connects each to what shows or plays it; an event left empty is
// not sent.
struct TurnEvents {
  // An effect of render/SoundEffects.h to play, which the sound setting may silence.
  std::function<void(std::string_view sound)> playSound;
  // The score display is to read `shown`: the score of a game just laid
  // out, then each step of a count-up.
  std::function<void(int shown)> scoreChanged;
  // The board's lock: a locked board drops clicks.
  std::function<void(bool locked)> boardLockChanged;
  // The board can take no more balls: GameOver is set and the board is
  // locked. Sent once per game, when the step that ended it is over.
  std::function<void()> gameEnded;
  // The player moved the ball on `from` to `to`; its walk begins. Sent
  // before the turn draws anything, so that a recording holds the move
  // before the turn's seeds.
  std::function<void(Cell from, Cell to)> ballMoved;
  // No ball can move: the coming balls arrive without a move. Sent before
  // the arrival draws anything, so that a recording holds it before its
  // seeds.
  std::function<void()> arrivedWithoutMove;
};

}  // namespace pomavert
