// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "game/GameState.h"
#include "game/SavedGame.h"
#include "game/Turn.h"
#include "mainwindow/DealGate.h"
#include "mainwindow/TurnEvents.h"
#include "mainwindow/TurnTimers.h"
#include "mainwindow/TurnView.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace pomavert {

enum class MouseButton { Left, Right, Middle };

// The turn as the player sees it: the board click and the tick handlers of
// the five turn timers. What happens next is decided in game/Turn.h; the
// controller only adds the time: which timer runs and which frame is drawn.
//
// The phase is not stored: it follows from the game state and from which
// timer runs, and the board's lock follows from the phase.
//
//   phase     board   recognised by
//   Waiting   open    no turn timer runs, no ball selected
//   Selected  open    BallSelected (timBallJump runs)
//   Moving    locked  timMove runs
//   Removing  locked  timDisappear (lines) or timScore runs
//   Blasting  locked  timDisappear runs with BombMoved
//   Arriving  locked  timNewThree runs, or CheckingNewBalls (with its removals)
//   Over      locked  GameOver
//
//   from      event                                    to
//   Waiting   click on a ball (not fixed or blocked)   Selected
//   Selected  click on another ball, or the same one   Selected (jump starts over)
//   Selected  click on a fixed ball or blocked cell    Waiting
//   Selected  click on an empty cell a path reaches    Moving
//   Moving    walk over, a bomb walked                 Blasting
//   Moving    walk over, a line through the target     Removing
//   Moving    walk over, no line, room for new balls   Arriving
//   Moving    walk over, no line, no room              Over
//   Blasting  frame 11                                 Waiting
//   Removing  frame 18 and the count-up, both over     Waiting
//   Arriving  third ball down, a new ball's line       Arriving (its removal and count-up)
//   Arriving  every new ball checked, room left        Waiting (next balls in the preview)
//   Arriving  every new ball checked, board full       Over
//   any       BeginGame                                Waiting
//
// A step that draws at random first asks the deal gate, when there is one
// (a ranked game's seeds may still be on their way): the set-up of
// BeginGame, the end of the walk and an arrival without a move. Until the
// gate lets it go on, the turn stands still with the board locked, in the
// phase of the step it waits to take (Arriving for the set-up, Moving for
// the walk's end). Nothing blocks: the gate's answer or its time limit
// resumes the step.
//
// Wherever a turn comes to Waiting, and after BeginGame, a board on which no
// ball can move does not wait: the coming balls arrive as after a move
// without a line (Arriving), or the game is Over when they have no room.
class TurnController {
 public:
  using ClockFunction = std::function<Moment()>;

  TurnController(RulesState& state, TurnCounters& counters, TurnView& view, TurnEvents events,
                 TurnTimers& timers, RandomSource& random, ClockFunction clock = Now);

  // The turn's half of StartGame: abandons whatever turn is running, a
  // waiting check of new balls included, and lays out a game, the saved one
  // when given, else a new one.
  void BeginGame(const std::optional<SavedGame>& saved);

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

  TurnPhase Phase() const;
  bool BoardLocked() const;

  // Plays the rest of the turn under way at once and shows the result, for
  // closing the window in the middle of a turn. Plays no sound and sends no
  // gameEnded: the caller sees Over in the phase it returns.
  TurnPhase FinishTurnNow();

  // The turn has come to rest, or the coming three were drawn anew: the
  // board opens, unless no ball can move and the coming balls arrive.
  void ComeToRest();


  TurnView& View() { return view_; }

  // The gate asked before each step that draws; none: every step draws at once.
  void SetDealGate(DealGate* gate) { gate_ = gate; }
  // Whether a step waits for the gate.
  bool WaitingForDeal() const { return awaiting_ != Awaiting::Nothing; }

 private:
  enum class Awaiting { Nothing, SetUp, WalkEnd, Arrival };
  void LayOutGame(const std::optional<SavedGame>& saved);
  // Whether the step `step` may draw now; else it is resumed later.
  bool GateOpen(Awaiting step);
  void ResumeAwaitedStep();

  void SelectBall(Cell n);
  void CancelSelection();
  void StartWalk();
  void ShowWalkEnd();
  void StartArrival(WalkEnd placed);
  void StartLineRemoval(CellCode stripCode);
  void EndBlastAnimation();
  void EndLineAnimation();
  void EndCountUp();
  void WhenRemovalIsOver();
  void ContinueArrival();
  void StopAtGameOver();
  void PublishLock();
  void PlaySound(std::string_view sound);

  RulesState& state_;
  TurnCounters& counters_;
  TurnView& view_;
  TurnEvents events_;
  TurnTimers& timers_;
  RandomSource& random_;
  ClockFunction clock_;
  std::optional<bool> publishedLock_;  // the lock the window was last told
  DealGate* gate_ = nullptr;
  Awaiting awaiting_ = Awaiting::Nothing;
  std::optional<SavedGame> awaitedGame_;  // the game the awaited set-up lays out
  unsigned gateRound_ = 0;  // a resume of an earlier round is stale
};

}  // namespace pomavert
