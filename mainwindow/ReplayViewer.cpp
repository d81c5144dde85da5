// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/ReplayViewer.h"

#include <algorithm>

#include "mainwindow/QtTurnTimers.h"
#include "mainwindow/ReplayStrip.h"
#include "mainwindow/ReplayWatcher.h"

namespace pomavert {
namespace {

// A replay keeps the player's pauses between moves, within these bounds:
// long thinking is cut short and a quick move still lets the eye follow.
constexpr std::uint32_t kShortestReplayPause = 250;
constexpr std::uint32_t kLongestReplayPause = 1500;
// How often a replay looks whether the turn it shows has come to rest.
constexpr int kReplayPoll = 20;
constexpr int kFastReplay = 4;

}  // namespace

ReplayViewer::ReplayViewer(Window window) : window_(std::move(window)) {
  strip_ = new ReplayStrip(window_.widget);
  strip_->hide();
  pace_ = new QTimer(this);
  pace_->setSingleShot(true);
  connect(strip_, &ReplayStrip::Pressed, this, &ReplayViewer::Control);
  connect(pace_, &QTimer::timeout, this, &ReplayViewer::NextMove);
}

ReplayViewer::~ReplayViewer() = default;

bool ReplayViewer::Watch(const Replay& replay, PlaybackFault* fault) {
  if (const PlaybackResult played = PlayBack(replay); played.fault) {
    if (fault) *fault = *played.fault;
    return false;
  }
  if (!Watching()) {
    // The window finishes and saves its game before the replay takes the board.
    window_.showReplay(true);
    const GameState& state = *window_.state;
    waiting_ = WaitingGame{state, state, state.PendingLevel};
  }
  pace_->stop();
  window_.timers->StopAll();
  TurnEvents events = window_.events();
  events.boardLockChanged = nullptr;  // the board takes no clicks while a replay plays
  events.gameEnded = nullptr;         // nor does a replay's end write a high score
  events.ballMoved = nullptr;         // nor is it recorded
  events.arrivedWithoutMove = nullptr;
  watcher_ = std::make_unique<ReplayWatcher>(replay, *window_.state, *window_.view, std::move(events),
                                             *window_.timers);
  strip_->show();
  strip_->raise();
  SetSpeed(1);
  Pause(false);
  watcher_->Start();
  moveDue_ = false;
  pace_->start(kShortestReplayPause);
  return true;
}

void ReplayViewer::Stop() {
  if (!Watching()) return;
  pace_->stop();
  window_.timers->StopAll();
  window_.timers->SetSpeed(1);
  watcher_.reset();
  GameState& state = *window_.state;
  static_cast<RulesState&>(state) = waiting_->rules;
  static_cast<TurnCounters&>(state) = waiting_->counters;
  state.PendingLevel = waiting_->pendingLevel;
  waiting_.reset();
  strip_->hide();
  window_.showReplay(false);
}

TurnController& ReplayViewer::BoardTurn() { return watcher_ ? watcher_->Turn() : *window_.game; }

bool ReplayViewer::Key(int key) {
  if (!Watching()) return false;
  switch (key) {
    case Qt::Key_Space: Pause(!paused_); return true;
    case Qt::Key_Right: Step(); return true;
    case Qt::Key_Left: StepBack(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;  // the board is not the player's while a replay plays
    case Qt::Key_End: PlayToEnd(); return true;
    case Qt::Key_1: SetSpeed(1); return true;
    case Qt::Key_4: SetSpeed(kFastReplay); return true;
    case Qt::Key_Escape: Stop(); return true;
    default: return false;
  }
}

void ReplayViewer::Control(int control) {
  switch (control) {
    case ReplayStrip::Pause: Pause(!paused_); break;
    case ReplayStrip::Step: Step(); break;
    case ReplayStrip::Normal: SetSpeed(1); break;
    case ReplayStrip::Fast: SetSpeed(kFastReplay); break;
    case ReplayStrip::ToEnd: PlayToEnd(); break;
    case ReplayStrip::Stop: Stop(); break;
  }
}

// A pause lets the turn on the board finish; the next move waits.
void ReplayViewer::Pause(bool paused) {
  paused_ = paused;
  strip_->ShowPaused(paused);
  if (!paused && Watching()) pace_->start(kReplayPoll);
}

void ReplayViewer::SetSpeed(int speed) {
  window_.timers->SetSpeed(speed);
  strip_->ShowSpeed(speed);
}

void ReplayViewer::Step() {
  if (!Watching()) return;
  Pause(true);
  watcher_->Turn().FinishTurnNow();
  watcher_->Advance();
}

void ReplayViewer::StepBack() {
  if (!Watching()) return;
  Pause(true);
  watcher_->StepBack();
}

void ReplayViewer::PlayToEnd() {
  if (Watching()) watcher_->PlayToEnd();
}

void ReplayViewer::NextMove() {
  if (!Watching() || paused_) return;
  if (!watcher_->TurnAtRest()) {
    pace_->start(kReplayPoll);
    return;
  }
  if (!moveDue_) {
    // The turn is over: the next move comes after the player's own pause.
    moveDue_ = true;
    const std::uint32_t pause = std::clamp(watcher_->NextMoveDelay(), kShortestReplayPause, kLongestReplayPause);
    pace_->start(static_cast<int>(pause) / window_.timers->Speed());
    return;
  }
  moveDue_ = false;
  if (watcher_->Advance()) pace_->start(kReplayPoll);
}

}  // namespace pomavert
