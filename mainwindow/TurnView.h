#pragma once

#include <string>

#include "game/GameState.h"

namespace pomavert {

// What the turn needs from the window: the board's drawing primitives, the
// whole-picture paints, the board lock, sound effects and the end of a game.
// Positions are pixels of the board picture.
class TurnView {
 public:
  virtual ~TurnView() = default;

  // The cell's tile, copied opaquely over whatever the cell showed.
  virtual void RepaintCell(int x, int y) = 0;
  // A cell of the ball sheet drawn see-through at (px, py).
  virtual void DrawBall(int px, int py, int row, int frame) = 0;
  // Frame 1..17 of the disappear strip last loaded.
  virtual void DrawDisappearFrame(int px, int py, int frame) = 0;
  // Frame 1..11 of the blast strip.
  virtual void DrawBlastFrame(int px, int py, int frame) = 0;
  // Makes \Image\ball<code>.bmp the disappear strip.
  virtual void LoadDisappearStrip(CellCode code) = 0;

  virtual void DrawBoard() = 0;
  virtual void DrawNextBalls() = 0;
  virtual void ClearScore() = 0;
  virtual void DrawScore(int shown) = 0;

  // The turn's lock: a disabled board drops clicks.
  virtual void SetBoardEnabled(bool enabled) = 0;
  virtual void PlaySoundEffect(const std::string& path) = 0;
  // Ends the game: GameOver, the end time, the locked board, "Game over!".
  virtual void EndGame() = 0;
};

}  // namespace pomavert
