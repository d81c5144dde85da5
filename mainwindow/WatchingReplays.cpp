// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window while it shows a replay: the strip's controls and keys,
// the pace of the moves, and the game waiting behind it.
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "mainwindow/BoardCursor.h"
#include "mainwindow/OptionsPanel.h"
#include "mainwindow/ReplayStrip.h"
#include "mainwindow/ReplayWatcher.h"
#include "mainwindow/frmMain.h"
#include "platform/ui/PictureSurface.h"
#include "render/BoardDrawing.h"
#include "render/ButtonEx.h"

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


bool frmMain::WatchReplay(const Replay& replay, std::string* reason) {
  if (!ReplayPlays(replay, reason)) return false;
  if (watcher_) StopWatching();
  picOption->hide();
  // The running game is kept on disk too, so that nothing of it hangs on
  // the replay.
  turn_->FinishTurnNow();
  SaveGameNow();
  waitingGame_ = std::make_unique<GameState>(state_);
  waitingShownScore_ = shownScore_;
  timers_.StopAll();

  TurnEvents events = TurnEventsOfWindow();
  events.boardLockChanged = nullptr;  // the board takes no clicks while a replay plays
  events.gameEnded = nullptr;         // nor does a replay's end write a high score
  events.ballMoved = nullptr;         // nor is it recorded
  events.arrivedWithoutMove = nullptr;
  watcher_ = std::make_unique<ReplayWatcher>(replay, state_, *painter_, std::move(events), timers_);
  picMain->setEnabled(false);
  cursor_->Hide();
  cmdNewGame->hide();
  cmdGameSet->hide();
  strip_->show();
  strip_->raise();
  SetReplaySpeed(1);
  PauseReplay(false);
  watcher_->Start();
  moveDue_ = false;
  timReplay->start(kShortestReplayPause);
  return true;
}

bool frmMain::WatchReplayFile(const std::filesystem::path& path, std::string* reason) {
  const std::optional<Replay> replay = ReadWatchableReplay(path, reason);
  return replay && WatchReplay(*replay, reason);
}

void frmMain::StopWatching() {
  if (!watcher_) return;
  timReplay->stop();
  timers_.StopAll();
  timers_.SetSpeed(1);
  watcher_.reset();
  // The settings may have changed while watching; the game comes back as it was.
  const bool music = state_.MusicOn, sound = state_.SoundOn;
  const int track = state_.MusicTrack;
  state_ = *waitingGame_;
  waitingGame_.reset();
  state_.MusicOn = music;
  state_.SoundOn = sound;
  state_.MusicTrack = track;
  strip_->hide();
  cmdNewGame->show();
  cmdGameSet->show();
  ShowGameAgain();
}

void frmMain::ShowGameAgain() {
  painter_->DrawBoard();
  painter_->DrawNextBalls();
  painter_->ClearScore();
  shownScore_ = waitingShownScore_;
  DrawScore(pictures_, static_cast<std::int16_t>(shownScore_));
  picMain->setEnabled(!turn_->BoardLocked());
  if (state_.BallSelected) timers_.Start(TurnTimer::BallJump, kBallJumpInterval);
}

bool frmMain::ReplayKey(int key) {
  switch (key) {
    case Qt::Key_Space: PauseReplay(!replayPaused_); return true;
    case Qt::Key_Right: StepReplay(); return true;
    case Qt::Key_Left: StepReplayBack(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;  // the board is not the player's while a replay plays
    case Qt::Key_End: PlayReplayToEnd(); return true;
    case Qt::Key_1: SetReplaySpeed(1); return true;
    case Qt::Key_4: SetReplaySpeed(kFastReplay); return true;
    case Qt::Key_Escape: StopWatching(); return true;
    default: return false;
  }
}

void frmMain::ReplayControl(int control) {
  switch (control) {
    case ReplayStrip::Pause: PauseReplay(!replayPaused_); break;
    case ReplayStrip::Step: StepReplay(); break;
    case ReplayStrip::Normal: SetReplaySpeed(1); break;
    case ReplayStrip::Fast: SetReplaySpeed(kFastReplay); break;
    case ReplayStrip::ToEnd: PlayReplayToEnd(); break;
    case ReplayStrip::Stop: StopWatching(); break;
  }
}

// A pause lets the turn on the board finish; the next move waits.
void frmMain::PauseReplay(bool paused) {
  replayPaused_ = paused;
  strip_->ShowPaused(paused);
  if (!paused && watcher_) timReplay->start(kReplayPoll);
}

void frmMain::SetReplaySpeed(int speed) {
  timers_.SetSpeed(speed);
  strip_->ShowSpeed(speed);
}

void frmMain::StepReplay() {
  if (!watcher_) return;
  PauseReplay(true);
  watcher_->Turn().FinishTurnNow();
  watcher_->Advance();
}

void frmMain::StepReplayBack() {
  if (!watcher_) return;
  PauseReplay(true);
  watcher_->StepBack();
}

void frmMain::PlayReplayToEnd() {
  if (!watcher_) return;
  watcher_->PlayToEnd();
}

void frmMain::NextReplayMove() {
  if (!watcher_ || replayPaused_) return;
  if (!watcher_->TurnAtRest()) {
    timReplay->start(kReplayPoll);
    return;
  }
  if (!moveDue_) {
    // The turn is over: the next move comes after the player's own pause.
    moveDue_ = true;
    const std::uint32_t pause =
        std::clamp(watcher_->NextMoveDelay(), kShortestReplayPause, kLongestReplayPause);
    timReplay->start(static_cast<int>(pause) / timers_.Speed());
    return;
  }
  moveDue_ = false;
  if (watcher_->Advance()) timReplay->start(kReplayPoll);
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  const std::filesystem::path path = urls.front().toLocalFile().toStdString();
  std::string reason;
  if (WatchReplayFile(path, &reason)) return;
  // The reader names the file before its reason; the message names it in
  // the player's language.
  const std::string named = "the replay " + path.string() + " cannot be watched: ";
  if (reason.starts_with(named)) reason.erase(0, named.size());
  services_.messages.Show(this, {QCoreApplication::translate("frmMain", "The replay %1 cannot be watched: %2.")
                                     .arg(QString::fromStdString(path.string()), QString::fromStdString(reason))});
}

}  // namespace pomavert
