// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/RankedGame.h"

#include <QCoreApplication>
#include <cstdio>

#include "mainwindow/GameRecording.h"

namespace pomavert {

RankedGame::RankedGame(DealtRandom& random, GameRecording& recording, Window window, std::chrono::milliseconds wait)
    : random_(random), recording_(recording), window_(std::move(window)), wait_(wait) {
  waitTimer_.setSingleShot(true);
  waitTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&waitTimer_, &QTimer::timeout, &waitTimer_, [this] {
    GiveUp("no answer in time");
    Resume();
  });
  // Called from inside a draw: the turn goes on with the clock's seed.
  random_.OnRanOut([this] { GiveUp("the server dealt fewer seeds than the game drew"); });
}

RankedGame::~RankedGame() { random_.OnRanOut({}); }

QString RankedGame::UnrankedNote() {
  return QCoreApplication::translate("frmMain", "The score server could not deal this game: it goes on unranked.");
}

void RankedGame::NewGame(int level) {
  resume_ = {};
  Leave();
  if (!wanted_) return;
  if (!Connect()) return Note();
  Ask(Stage::Asking);
  const unsigned round = round_;
  client_->Start(PlayableLevel(level), [this, round](const RankedAnswer& answer) {
    if (round != round_ || !answer.ok) return Answered(round, answer, 0);
    game_ = answer.game;
    recording_.DealtBy(game_);
    Answered(round, answer, 1);
  });
}

void RankedGame::ContinuedGame() {
  resume_ = {};
  Leave();
  const std::optional<std::string> game = recording_.DealtGame();
  if (!game) return;
  // The player no longer wants ranked play, or it cannot be had: the game
  // goes on with the clock's seeds, an ordinary game from here.
  if (!wanted_ || !Connect()) {
    recording_.NoLongerDealt();
    if (wanted_) Note();
    return;
  }
  game_ = *game;
  Ask(Stage::Asking);
  const unsigned round = round_;
  client_->Resume(game_, recording_.ResumesRecorded(), recording_.LastEventMs(),
                  [this, round, next = recording_.MovesRecorded() + 1](const RankedAnswer& answer) {
                    Answered(round, answer, next);
                  });
}

void RankedGame::UnrankedGame() {
  resume_ = {};
  Leave();
}

void RankedGame::Moved(Cell from, Cell to, std::uint32_t ms) {
  if (stage_ != Stage::Dealt) return;
  const int number = nextMove_;
  Ask(Stage::Moving);
  const unsigned round = round_;
  client_->Move(game_, number, from, to, ms,
                [this, round, number](const RankedAnswer& answer) { Answered(round, answer, number + 1); });
}

bool RankedGame::ReadyToDraw(std::function<void()> resume) {
  if (stage_ != Stage::Asking && stage_ != Stage::Moving) return true;
  resume_ = std::move(resume);
  if (!waitTimer_.isActive()) waitTimer_.start(wait_);
  return false;
}

void RankedGame::DrawNow() {
  resume_ = {};
  if (stage_ == Stage::Asking || stage_ == Stage::Moving) GiveUp("the game could not wait for its seeds");
}

bool RankedGame::Connect() {
  if (!client_ && window_.openClient) client_ = window_.openClient();
  return client_ != nullptr;
}

void RankedGame::Ask(Stage stage) {
  if (stage == Stage::Asking) random_.Deal();
  stage_ = stage;
}

// `next` is the move the game expects next; an answer that expects another
// has lost count of the game.
void RankedGame::Answered(unsigned round, const RankedAnswer& answer, int next) {
  if (round != round_) return;
  if (!answer.ok || answer.next != next) {
    GiveUp(answer.ok ? "the server counts the moves otherwise" : answer.failure);
    return Resume();
  }
  nextMove_ = answer.next;
  random_.Hand(answer.seeds);
  stage_ = Stage::Dealt;
  window_.showRanked(true);
  Resume();
}

void RankedGame::GiveUp(const std::string& why) {
  if (stage_ == Stage::Off) return;
  std::fprintf(stderr, "pomavert: the game goes on unranked: %s\n", why.c_str());
  recording_.NoLongerDealt();
  Leave();
  Note();
}

void RankedGame::Note() {
  if (window_.showNote) window_.showNote(UnrankedNote());
}

// No game is dealt any more; answers still on their way are dropped. A
// turn that waits is resumed by the caller.
void RankedGame::Leave() {
  ++round_;
  stage_ = Stage::Off;
  game_.clear();
  nextMove_ = 1;
  waitTimer_.stop();
  random_.StopDealing();
  if (window_.showRanked) window_.showRanked(false);
}

void RankedGame::Resume() {
  waitTimer_.stop();
  if (!resume_) return;
  const auto resume = std::move(resume_);
  resume_ = {};
  resume();
}

}  // namespace pomavert
