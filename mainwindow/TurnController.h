#pragma once

#include <functional>
#include <optional>

#include "game/GameState.h"
#include "game/SavedGame.h"
#include "mainwindow/TurnTimers.h"
#include "mainwindow/TurnView.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace pomavert {

enum class MouseButton { Left, Right, Middle };

// The turn: the board click and the tick handlers of the five turn timers.
// Each tick does one step and starts the timer of the next; the board is
// locked from the start of a move to the end of the turn. The rules keep
// their state in GameState; the controller keeps only where the line check
// of the new balls has got to, so that check can wait for a removal without
// a nested event loop.
class TurnController {
 public:
  using ClockFunction = std::function<Moment()>;

  TurnController(GameState& state, TurnView& view, TurnTimers& timers, RandomSource& random,
                 ClockFunction clock = Now);

  // Begins a game: the saved one when given, else a new one. Abandons
  // whatever turn is running, a waiting line check of new balls included.
  void StartGame(const std::optional<SavedGame>& saved);

  // A mouse button released over the board; x and y are board pixels and
  // may lie outside it when the press began on the board.
  void BoardClick(MouseButton button, double x, double y);

  // The tick of one timer, handed to its handler below.
  void Tick(TurnTimer timer);

  void JumpTick();
  void WalkTick();
  void DisappearTick();
  void ScoreTick();
  void NewBallTick();

  // Finishes in the state a removal or blast already under way, so a game
  // saved now never keeps balls whose line has been scored.
  void SettleRemovalForSave();

  bool IsCheckingNewBalls() const { return checkPending_; }
  bool BoardLocked() const { return locked_; }
  TurnView& View() { return view_; }

 private:
  void SelectBall(Cell n);
  void StartMove();
  void EndWalk();
  void StartLineRemoval(CellCode stripCode);
  void FinishBlast();
  void FinishLineRemoval();
  void FinishCountUp();
  bool RemovalOver() const;
  void UnlockWhenTurnIsOver();

  // The line check of the three new balls, one removal after another.
  void CheckNewBalls();
  void ContinueCheckNewBalls();
  void FinishArrival();

  void PlaySound(const char* relativePath);
  void Lock();
  void Unlock();
  void EndTheGame();

  GameState& state_;
  TurnView& view_;
  TurnTimers& timers_;
  RandomSource& random_;
  ClockFunction clock_;

  bool checkPending_ = false;  // CheckNewBalls waits for a removal
  int checkNext_ = 1;          // the new ball it looks at next
  bool removalPending_ = false;  // lines scored but not yet removed
  bool locked_ = true;           // the board takes no clicks
};

}  // namespace pomavert
