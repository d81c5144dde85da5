#pragma once

#include <functional>
#include <string>

#include "game/GameState.h"
#include "platform/Clock.h"

namespace pomavert {

inline constexpr const char* kGameOverMessage = "Game over!";

// The end of a game: GameOver set, the end time taken, and "Game over!"
// shown (the call returns when the player has closed the message). The
// board is already locked by the turn; only a new game opens it again.
void EndGame(GameState& state, Moment now, const std::function<void(const std::string&)>& showMessage);

}  // namespace pomavert
