// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/TurnController.h"

#include "game/GameSetUp.h"
#include "game/PathSearch.h"
#include "mainwindow/Animations.h"
#include "platform/Rounding.h"
#include "render/SoundEffects.h"

namespace pomavert {
namespace {

// Drives a turn on the board: a click selects a ball or sends it walking, and timer ticks then
// carry the walk, the removal or blast, the count-up and the arrival of new balls until the board
// opens again. When one part is over, its timer is stopped before the next part begins. The rules
// functions work on the shared RulesState, while TurnCounters holds the frames and steps shown.
// The phase is worked out from that state and the running timers, so a timer has to be started or
// stopped before the lock is published.
constexpr int kFirstMoveStep = 5;
constexpr int kLastDisappearFrame = 17;
constexpr int kCountUpFrame = 14;
constexpr int kRemovalEndFrame = 18;
constexpr int kBlastSoundFrame = 5;
constexpr int kBlastEndFrame = 11;

// Column or row of a board pixel: the pixel rounded, then divided by the
// cell size truncating toward zero, so up to 35 pixels before the board
// still count as the first cell.
int CellIndexOf(double pixel) {
  return static_cast<int>(DivTrunc(RoundHalfEven(pixel), kCellSize)) + 1;
}

bool TakesClicks(TurnPhase phase) { return phase == TurnPhase::Waiting || phase == TurnPhase::Selected; }

template <typename Event, typename... Args>
void Send(const Event& event, Args... args) {
  if (event) event(args...);
}

}  // namespace

TurnController::TurnController(RulesState& state, TurnCounters& counters, TurnView& view, TurnEvents events,
                               TurnTimers& timers, RandomSource& random, ClockFunction clock)
    : state_(state),
      counters_(counters),
      view_(view),
      events_(std::move(events)),
      timers_(timers),
      random_(random),
      clock_(std::move(clock)) {}

void TurnController::BeginGame(const std::optional<SavedGame>& saved) {
  timers_.StopAll();
  view_.ClearScore();
  awaiting_ = Awaiting::Nothing;
  if (!GateOpen(Awaiting::SetUp)) {
    // The set-up runs later, after the caller's argument may be gone, so the saved game is copied.
    awaitedGame_ = saved;
    PublishLock();
    return;
  }
  LayOutGame(saved);
}

void TurnController::LayOutGame(const std::optional<SavedGame>& saved) {
  if (saved)
    RestoreGame(state_, *saved, clock_());
  else
    SetUpNewGame(state_, random_, clock_());
  Send(events_.scoreChanged, static_cast<int>(state_.Score));
  view_.DrawBoard();
  FinishSetUp(state_, random_);
  view_.DrawNextBalls();
  ComeToRest();
}

TurnPhase TurnController::Phase() const {
  // The awaited step is tested first, because no timer need be running while the gate holds a step
  // back.
  if (awaiting_ == Awaiting::WalkEnd) return TurnPhase::Moving;
  if (awaiting_ != Awaiting::Nothing) return TurnPhase::Arriving;
  if (state_.GameOver) return TurnPhase::Over;
  if (timers_.IsRunning(TurnTimer::Move)) return TurnPhase::Moving;
  // Tested before the Disappear and Score timers, so that the removal of a new ball's line counts
  // as Arriving and not as Removing.
  if (state_.CheckingNewBalls || timers_.IsRunning(TurnTimer::NewThree)) return TurnPhase::Arriving;
  if (timers_.IsRunning(TurnTimer::Disappear))
    return state_.BombMoved ? TurnPhase::Blasting : TurnPhase::Removing;
  if (timers_.IsRunning(TurnTimer::Score)) return TurnPhase::Removing;
  return state_.BallSelected ? TurnPhase::Selected : TurnPhase::Waiting;
}

bool TurnController::BoardLocked() const { return !TakesClicks(Phase()); }

// ---------------------------------------------------------------- the click

void TurnController::BoardClick(MouseButton button, double x, double y) {
  if (BoardLocked() || button != MouseButton::Left) return;

  const int cx = CellIndexOf(x);
  const int cy = CellIndexOf(y);
  const bool inside = OnBoard(cx, cy);
  const Cell n = inside ? MakeCell(cx, cy) : 0;
  const CellCode code = inside ? state_.Board[n] : Empty;

  if (inside && (IsFixed(code) || code == NoMoveCell)) {
    CancelSelection();
    return;
  }
  if (!state_.BallSelected) {
    if (inside && code != Empty) SelectBall(n);
    return;
  }
  if (!inside) return;
  if (code != Empty) {
    // The old ball is drawn at rest before SelectBall overwrites SelectedCell, otherwise it would
    // stay in the middle of its jump.
    DrawBallAtRest(state_.Board, view_, counters_.SelectedCell);
    SelectBall(n);
    return;
  }
  state_.CurrentCell = n;
  // Without a path nothing is started: the ball stays selected and goes on jumping.
  if (FindPath(state_.Board, state_, counters_.SelectedCell, n)) StartWalk();
}

void TurnController::SelectBall(Cell n) {
  state_.BallSelected = true;
  counters_.SelectedCell = n;
  counters_.JumpPhase = kFirstJumpPhase;
  timers_.Start(TurnTimer::BallJump, kBallJumpInterval);
}

// The ball that jumped comes to rest.
void TurnController::CancelSelection() {
  if (state_.BallSelected) DrawBallAtRest(state_.Board, view_, counters_.SelectedCell);
  state_.BallSelected = false;
  timers_.Stop(TurnTimer::BallJump);
}

void TurnController::StartWalk() {
  timers_.Stop(TurnTimer::BallJump);
  Send(events_.ballMoved, counters_.SelectedCell, state_.CurrentCell);
  MoveBall(state_, counters_.SelectedCell, state_.CurrentCell);
  counters_.MoveStep = kFirstMoveStep;
  // The Move timer has to run before PublishLock, which would otherwise still find the board open.
  timers_.Start(TurnTimer::Move, kMoveInterval);
  PublishLock();
}

// ---------------------------------------------------------------- the ticks

void TurnController::Tick(TurnTimer timer) {
  switch (timer) {
    case TurnTimer::BallJump: JumpTick(); break;
    case TurnTimer::Move: WalkTick(); break;
    case TurnTimer::Disappear: DisappearTick(); break;
    case TurnTimer::Score: ScoreTick(); break;
    case TurnTimer::NewThree: NewBallTick(); break;
  }
}

void TurnController::JumpTick() {
  if (!state_.BallSelected) return;
  DrawJumpFrame(state_.Board, counters_, view_);
}

void TurnController::WalkTick() {
  // MoveStep runs 5, 7, 8, 9, 10, 12 and so on, leaving out the step after each multiple of 5.
  // With a PathLength of 2 the limit is 10: five ticks draw steps 5 to 10, and the sixth finds 12
  // and ends the walk.
  if (counters_.MoveStep > 5 * state_.PathLength) {
    timers_.Stop(TurnTimer::Move);
    ShowWalkEnd();
    return;
  }
  DrawWalkFrame(state_.Board, state_, counters_, view_);
  counters_.MoveStep += counters_.MoveStep % 5 != 0 ? 1 : 2;
}

void TurnController::ShowWalkEnd() {
  // The Move timer has already stopped here, so while the gate is closed only awaiting_ keeps the
  // phase at Moving. The resumed step enters this method again from the top and asks the gate once
  // more.
  if (!GateOpen(Awaiting::WalkEnd)) {
    PublishLock();
    return;
  }
  switch (const WalkEnd end = EndWalk(state_, random_)) {
    case WalkEnd::Blast:
      counters_.AnimFrame = 0;
      timers_.Start(TurnTimer::Disappear, kBlastInterval);
      break;
    case WalkEnd::Lines:
      StartLineRemoval(state_.Board[state_.CurrentCell]);
      break;
    case WalkEnd::NewBalls:
    case WalkEnd::GameOver:
      StartArrival(end);
      break;
  }
}

void TurnController::StartArrival(WalkEnd placed) {
  if (placed == WalkEnd::GameOver) {
    StopAtGameOver();
    return;
  }
  counters_.NewBallIndex = 1;
  timers_.Start(TurnTimer::NewThree, kNewThreeInterval);
  PlaySound(kSoundArrival);
  PublishLock();
}

void TurnController::ComeToRest() {
  // Checked again when the gate resumes the step, since that also comes through here. If a ball
  // can move, publishing the lock is all that is left to do.
  if (!ArrivalWithoutMoveDue(state_)) {
    PublishLock();
    return;
  }
  if (!GateOpen(Awaiting::Arrival)) {
    PublishLock();
    return;
  }
  Send(events_.arrivedWithoutMove);
  StartArrival(BringComingBalls(state_, random_));
}

void TurnController::StartLineRemoval(CellCode stripCode) {
  counters_.AnimFrame = 0;
  view_.LoadDisappearStrip(stripCode);
  timers_.Start(TurnTimer::Disappear, kLineDisappearInterval);
}

void TurnController::DisappearTick() {
  // AnimFrame starts at 0, so the first tick shows frame 1. A line at 25 ms a tick draws frames 1
  // to 17, starts the count-up at frame 14 (350 ms) and is repainted at frame 18 (450 ms). A blast
  // at 50 ms a tick ends at frame 11 (550 ms).
  const int frame = ++counters_.AnimFrame;
  if (state_.BombMoved) {
    DrawBlastFrame(state_, view_, frame);
    if (frame == kBlastSoundFrame) PlaySound(kSoundBlast);
    if (frame >= kBlastEndFrame) EndBlastAnimation();
    return;
  }
  if (frame <= kLastDisappearFrame) DrawDisappearFrame(state_, view_, frame);
  if (frame == kCountUpFrame) {
    counters_.ShownScore = state_.PrevScore;
    timers_.Start(TurnTimer::Score, kScoreInterval);
    PlaySound(kSoundLine);
  }
  if (frame >= kRemovalEndFrame) EndLineAnimation();
}

void TurnController::EndBlastAnimation() {
  RepaintBlastCells(state_, view_);
  EndBlast(state_);
  // Stopped before ComeToRest, because a running Disappear timer would make the phase a locked one
  // and the board would not open.
  timers_.Stop(TurnTimer::Disappear);
  ComeToRest();
}

void TurnController::EndLineAnimation() {
  RepaintLineCells(state_, view_);
  RemoveScoredLines(state_, state_);
  // WhenRemovalIsOver returns early while this timer runs, so it has to be stopped first.
  timers_.Stop(TurnTimer::Disappear);
  WhenRemovalIsOver();
}

void TurnController::ScoreTick() {
  // The display rises one point a tick. From 100 to 110, ten ticks send 101 to 110, and the
  // eleventh ends the count-up.
  if (counters_.ShownScore < state_.Score) {
    ++counters_.ShownScore;
    Send(events_.scoreChanged, static_cast<int>(counters_.ShownScore));
    return;
  }
  EndCountUp();
}

void TurnController::EndCountUp() {
  timers_.Stop(TurnTimer::Score);
  WhenRemovalIsOver();
}

// A removal ends with the later of its two timers: the count-up, except
// when the score has reached its ceiling and has nothing left to count.
void TurnController::WhenRemovalIsOver() {
  if (timers_.IsRunning(TurnTimer::Disappear) || timers_.IsRunning(TurnTimer::Score)) return;
  // A removal started by the check of the new balls goes back to that check, as other new balls
  // may still have to be looked at.
  if (state_.CheckingNewBalls)
    ContinueArrival();
  else
    ComeToRest();
}

void TurnController::NewBallTick() {
  DrawNewBall(state_, state_, view_, counters_.NewBallIndex);
  ++counters_.NewBallIndex;
  // Balls 1, 2 and 3 are drawn on three ticks; the third tick also stops the timer and begins the
  // line check.
  if (counters_.NewBallIndex > 3) {
    timers_.Stop(TurnTimer::NewThree);
    ContinueArrival();
  }
}

// The line check of the new balls goes on: a ball with lines gets its
// removal shown, and the check comes back here when it is over.
void TurnController::ContinueArrival() {
  switch (CheckNewBalls(state_, random_)) {
    case NewBallsCheck::Lines:
      StartLineRemoval(state_.Board[state_.CurrentCell]);
      break;
    case NewBallsCheck::NextBalls:
      ComeToRest();
      view_.DrawNextBalls();
      break;
    case NewBallsCheck::GameOver:
      StopAtGameOver();
      break;
  }
}

void TurnController::StopAtGameOver() {
  PublishLock();
  Send(events_.gameEnded);
}

// ---------------------------------------------------------------- at once

TurnPhase TurnController::FinishTurnNow() {
  if (awaiting_ != Awaiting::Nothing) {
    gate_->DrawNow();
    ResumeAwaitedStep();
  }
  // Read before StopAll, since the phase follows from the running timers and FinishTurn needs to
  // know where the turn stood.
  const TurnPhase phase = Phase();
  if (!IsTurnUnderWay(phase)) return phase;
  timers_.StopAll();
  FinishTurn(state_, random_, phase);
  PlayArrivalsWithoutMove(state_, random_, [this](const RulesState&, TurnStep step) {
    if (step == TurnStep::NoMoveLeft) Send(events_.arrivedWithoutMove);
  });
  view_.DrawBoard();
  Send(events_.scoreChanged, static_cast<int>(state_.Score));
  view_.DrawNextBalls();
  PublishLock();
  return Phase();
}

// ---------------------------------------------------------------- the gate

bool TurnController::GateOpen(Awaiting step) {
  if (!gate_) return true;
  // Each question to the gate gets its own number. An answer to an earlier question, such as one
  // asked for a game since abandoned, no longer matches and is ignored.
  const unsigned round = ++gateRound_;
  if (gate_->ReadyToDraw([this, round] {
        if (round == gateRound_) ResumeAwaitedStep();
      }))
    return true;
  awaiting_ = step;
  return false;
}

void TurnController::ResumeAwaitedStep() {
  const Awaiting step = awaiting_;
  // Cleared before the step runs, because the step may ask the gate again and set awaiting_ anew.
  // Raising the round makes a late answer to the question just settled stale.
  awaiting_ = Awaiting::Nothing;
  ++gateRound_;
  switch (step) {
    case Awaiting::SetUp: LayOutGame(awaitedGame_); break;
    case Awaiting::WalkEnd: ShowWalkEnd(); break;
    case Awaiting::Arrival: ComeToRest(); break;
    case Awaiting::Nothing: break;
  }
}

// ---------------------------------------------------------------- out

void TurnController::PublishLock() {
  const bool locked = BoardLocked();
  // publishedLock_ is empty at first and equals neither value, so the first call sends the lock;
  // later calls send only changes.
  if (publishedLock_ == locked) return;
  publishedLock_ = locked;
  Send(events_.boardLockChanged, locked);
}

void TurnController::PlaySound(std::string_view sound) { Send(events_.playSound, sound); }

}  // namespace pomavert
