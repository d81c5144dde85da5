/*
 * Stamps the end time before the message, so reading it adds nothing.
 */
#include "mainwindow/EndGame.h"

namespace pomavert {

void EndGame(GameState& state, Moment now, const std::function<void(const std::string&)>& showMessage) {
  state.GameOver = true;
  state.EndTime = now;
  showMessage(kGameOverMessage);
}

}  // namespace pomavert
