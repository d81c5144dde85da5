/*
 * Declares the view through which a turn draws, plays sounds and reports the end of the game. The
 * game state and pictures are shared with the owner, while the end-of-game step comes in as a
 * callback.
 */
#pragma once

#include <functional>

#include "game/GameState.h"
#include "mainwindow/TurnView.h"
#include "render/BoardDrawing.h"

namespace pomavert {

// The turn's drawing on the main window's pictures, through the masked copy.
class BoardView : public TurnView {
 public:
  BoardView(GameState& state, BoardPictures& pictures, std::function<void()> endGame);

  void RepaintCell(int x, int y) override;
  void DrawBall(int px, int py, int row, int frame) override;
  void DrawDisappearFrame(int px, int py, int frame) override;
  void DrawBlastFrame(int px, int py, int frame) override;
  void LoadDisappearStrip(CellCode code) override;
  void DrawBoard() override;
  void DrawNextBalls() override;
  void ClearScore() override;
  void DrawScore(int shown) override;
  void SetBoardEnabled(bool enabled) override;
  void PlaySoundEffect(const std::string& path) override;
  void EndGame() override;

 private:
  // Both references are held, not copied, so their objects must outlive this view.
  GameState& state_;
  BoardPictures& pictures_;
  std::function<void()> endGame_;
};

}  // namespace pomavert
