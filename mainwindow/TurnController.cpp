#include "mainwindow/TurnController.h"

#include "game/Lines.h"
#include "game/NextBalls.h"
#include "game/PathSearch.h"
#include "game/StartGame.h"
#include "mainwindow/Animations.h"
#include "platform/ProgramFolder.h"
#include "platform/Rounding.h"

namespace pomavert {
namespace {

constexpr int kLastDisappearFrame = 17;
constexpr int kCountUpFrame = 14;
constexpr int kRemovalEndFrame = 18;
constexpr int kBlastSoundFrame = 5;
constexpr int kBlastEndFrame = 11;

constexpr const char* kNewBallsSound = "\\Sounds\\2.wav";
constexpr const char* kBlastSound = "\\Sounds\\4.wav";
constexpr const char* kLineSound = "\\Sounds\\5.wav";

// Column or row of a board pixel: the pixel rounded, then divided by the
// cell size truncating toward zero, so up to 35 pixels before the board
// still count as the first cell.
int CellIndexOf(double pixel) {
  return static_cast<int>(DivTrunc(RoundHalfEven(pixel), kCellSize)) + 1;
}

}  // namespace

TurnController::TurnController(GameState& state, TurnView& view, TurnTimers& timers,
                               RandomSource& random, ClockFunction clock)
    : state_(state), view_(view), timers_(timers), random_(random), clock_(std::move(clock)) {}

void TurnController::StartGame(const std::optional<SavedGame>& saved) {
  timers_.StopAll();
  state_.BombMoved = false;
  state_.BallSelected = false;
  state_.CheckingNewBalls = false;
  checkPending_ = false;
  removalPending_ = false;

  view_.ClearScore();
  if (saved)
    RestoreGame(state_, *saved, clock_());
  else
    SetUpNewGame(state_, random_, clock_());
  view_.DrawScore(state_.Score);

  view_.DrawBoard();
  FinishGameStart(state_, random_);
  view_.DrawNextBalls();
  Unlock();
}

void TurnController::BoardClick(MouseButton button, double x, double y) {
  if (locked_ || button != MouseButton::Left) return;
  state_.CheckingNewBalls = false;

  const int cx = CellIndexOf(x);
  const int cy = CellIndexOf(y);
  const bool inside = OnBoard(cx, cy);
  const Cell n = inside ? MakeCell(cx, cy) : 0;
  const CellCode code = inside ? state_.Board[n] : Empty;

  if (inside && (IsFixed(code) || code == NoMoveCell)) {
    // Cancels the selection; the ball that jumped comes to rest.
    if (state_.BallSelected) DrawBallAtRest(state_, view_, state_.SelectedCell);
    state_.BallSelected = false;
    timers_.Stop(TurnTimer::BallJump);
    return;
  }
  if (!state_.BallSelected) {
    if (inside && code != Empty) SelectBall(n);
    return;
  }
  if (!inside) return;
  if (code != Empty) {
    DrawBallAtRest(state_, view_, state_.SelectedCell);
    SelectBall(n);
    return;
  }
  state_.CurrentCell = n;
  if (FindPath(state_, state_.SelectedCell, n)) StartMove();
}

void TurnController::SelectBall(Cell n) {
  state_.BallSelected = true;
  state_.SelectedCell = n;
  state_.JumpPhase = kFirstJumpPhase;
  timers_.Start(TurnTimer::BallJump, kBallJumpInterval);
}

void TurnController::StartMove() {
  Lock();
  timers_.Stop(TurnTimer::BallJump);
  state_.Board[state_.CurrentCell] = state_.Board[state_.SelectedCell];
  state_.Board[state_.SelectedCell] = Empty;
  state_.BallSelected = false;
  if (IsBomb(state_.Board[state_.CurrentCell])) state_.BombMoved = true;
  state_.MoveStep = 5;
  timers_.Start(TurnTimer::Move, kMoveInterval);
}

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
  DrawJumpFrame(state_, view_);
}

void TurnController::WalkTick() {
  if (state_.MoveStep > 5 * state_.PathLength) {
    EndWalk();
    return;
  }
  DrawWalkFrame(state_, view_);
  state_.MoveStep += state_.MoveStep % 5 != 0 ? 1 : 2;
}

void TurnController::EndWalk() {
  timers_.Stop(TurnTimer::Move);
  if (state_.BombMoved) {
    FindBlastCells(state_);
    state_.AnimFrame = 0;
    timers_.Start(TurnTimer::Disappear, kBlastInterval);
    return;
  }
  if (FindLines(state_, state_.CurrentCell)) {
    AddLineScore(state_);
    StartLineRemoval(state_.Board[state_.CurrentCell]);
    return;
  }
  if (!PlaceNewBalls(state_, random_)) {
    EndTheGame();
    return;
  }
  state_.NewBallIndex = 1;
  timers_.Start(TurnTimer::NewThree, kNewThreeInterval);
  PlaySound(kNewBallsSound);
}

void TurnController::StartLineRemoval(CellCode stripCode) {
  state_.AnimFrame = 0;
  removalPending_ = true;
  view_.LoadDisappearStrip(stripCode);
  timers_.Start(TurnTimer::Disappear, kLineDisappearInterval);
}

void TurnController::DisappearTick() {
  const int frame = ++state_.AnimFrame;
  if (state_.BombMoved) {
    DrawBlastFrame(state_, view_, frame);
    if (frame == kBlastSoundFrame) PlaySound(kBlastSound);
    if (frame >= kBlastEndFrame) FinishBlast();
    return;
  }
  if (frame <= kLastDisappearFrame) DrawDisappearFrame(state_, view_, frame);
  if (frame == kCountUpFrame) {
    state_.ShownScore = state_.PrevScore;
    timers_.Start(TurnTimer::Score, kScoreInterval);
    PlaySound(kLineSound);
  }
  if (frame >= kRemovalEndFrame) FinishLineRemoval();
}

void TurnController::FinishBlast() {
  RepaintBlastCells(state_, view_);
  RemoveBlastCells(state_);
  state_.BombMoved = false;
  timers_.Stop(TurnTimer::Disappear);
  Unlock();
}

void TurnController::FinishLineRemoval() {
  RepaintLineCells(state_, view_);
  RemoveLines(state_);
  removalPending_ = false;
  timers_.Stop(TurnTimer::Disappear);
  UnlockWhenTurnIsOver();
}

void TurnController::ScoreTick() {
  if (state_.ShownScore < state_.Score) {
    ++state_.ShownScore;
    view_.DrawScore(state_.ShownScore);
    return;
  }
  FinishCountUp();
}

void TurnController::FinishCountUp() {
  timers_.Stop(TurnTimer::Score);
  UnlockWhenTurnIsOver();
}

bool TurnController::RemovalOver() const {
  return !timers_.IsRunning(TurnTimer::Disappear) && !timers_.IsRunning(TurnTimer::Score);
}

// A removal ends with the later of its two timers: the count-up, except
// when the score has reached its ceiling and has nothing left to count.
void TurnController::UnlockWhenTurnIsOver() {
  if (!RemovalOver()) return;
  if (checkPending_)
    ContinueCheckNewBalls();
  else if (!state_.CheckingNewBalls)
    Unlock();
}

void TurnController::NewBallTick() {
  DrawNewBall(state_, view_, state_.NewBallIndex);
  ++state_.NewBallIndex;
  if (state_.NewBallIndex > 3) {
    timers_.Stop(TurnTimer::NewThree);
    CheckNewBalls();
  }
}

void TurnController::CheckNewBalls() {
  state_.CheckingNewBalls = true;
  checkPending_ = true;
  checkNext_ = 1;
  ContinueCheckNewBalls();
}

// Looks at the new balls in placing order; a ball whose lines are found
// starts their removal, and the check goes on when it and its count-up are
// over. A ball already taken by an earlier ball's line is skipped.
void TurnController::ContinueCheckNewBalls() {
  while (checkNext_ <= 3) {
    state_.CurrentCell = state_.NewCells[checkNext_++];
    const CellCode code = state_.Board[state_.CurrentCell];
    if (code == Empty) continue;
    if (FindLines(state_, state_.CurrentCell)) {
      AddLineScore(state_);
      StartLineRemoval(code);
      return;
    }
  }
  checkPending_ = false;
  state_.CheckingNewBalls = false;
  Unlock();
  FinishArrival();
}

void TurnController::FinishArrival() {
  if (state_.FreeCells <= 0) {
    EndTheGame();
    return;
  }
  ChooseNextBalls(state_, random_);
  view_.DrawNextBalls();
}

void TurnController::SettleRemovalForSave() {
  if (!timers_.IsRunning(TurnTimer::Disappear)) return;
  if (state_.BombMoved) {
    RemoveBlastCells(state_);
    state_.BombMoved = false;
  } else if (removalPending_) {
    RemoveLines(state_);
    removalPending_ = false;
  }
  timers_.Stop(TurnTimer::Disappear);
}

void TurnController::PlaySound(const char* relativePath) {
  if (!state_.SoundOn) return;
  state_.SoundFile = InstallPath(relativePath).string();
  view_.PlaySoundEffect(state_.SoundFile);
}

void TurnController::Lock() {
  locked_ = true;
  view_.SetBoardEnabled(false);
}

void TurnController::Unlock() {
  locked_ = false;
  view_.SetBoardEnabled(true);
}

void TurnController::EndTheGame() {
  Lock();
  view_.EndGame();
}

}  // namespace pomavert
