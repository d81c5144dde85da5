#include "game/GameState.h"

namespace pomavert {

void FillLineScore(GameState& state) {
  state.LineScore = {};
  state.LineScore[5] = 10;
  state.LineScore[6] = 12;
  state.LineScore[7] = 16;
  state.LineScore[8] = 24;
  state.LineScore[9] = 35;
}

}  // namespace pomavert
