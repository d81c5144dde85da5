// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "game/GameState.h"
#include "mainwindow/DealGate.h"
#include "platform/DealtRandom.h"
#include "scores/RankedClient.h"

namespace pomavert {

class GameRecording;

// Ranked play of the game in the window: the score server deals its seeds.
// With the player's setting on, a new game asks the server to start one and
// a continued ranked game asks it to resume; each move goes to the server
// as its ball starts to walk, and the seeds of the move come back in its
// answer. The turn asks this gate before each step that draws: it waits
// while an answer is due, at most `wait` from the moment it starts waiting.
//
//   stage     what                                   leaves for
//   Off       the game is not ranked                 Asking (start or resume sent)
//   Asking    a start or resume is out               Dealt (its answer), Off (failure, time)
//   Dealt     the server deals the game              Moving (a move sent), Off (a fault)
//   Moving    a move is out                          Dealt (its answer), Off (failure, time)
//
// Whatever goes wrong (no answer in time, an error answer, an answer that is
// not the protocol's, seeds that run short) never stops the game: it goes on
// at once unranked, with the clock's seeds from there, its recording written
// as an ordinary replay, and one line for the player.
class RankedGame final : public DealGate {
 public:
  struct Window {
    // The client for the installation's server; null when there is none.
    std::function<std::unique_ptr<RankedClient>()> openClient;
    // Whether the window shows the game as ranked.
    std::function<void(bool ranked)> showRanked;
    // One line for the player: the game goes on unranked.
    std::function<void(const QString& note)> showNote;
  };

  RankedGame(DealtRandom& random, GameRecording& recording, Window window,
             std::chrono::milliseconds wait = kRankedTimeLimit);
  ~RankedGame() override;

  // The player's choice; it applies from the next game on.
  void SetWanted(bool wanted) { wanted_ = wanted; }
  bool Wanted() const { return wanted_; }

  // A new game of `level` begins; call before its set-up draws.
  void NewGame(int level);
  // A saved game is continued, its recording restored; call before the
  // coming three are drawn anew. Its game stays ranked when it was and the
  // server still holds it.
  void ContinuedGame();
  // A game laid out from a board of its own: never ranked.
  void UnrankedGame();
  // The player's move, with the time the recording gave it.
  void Moved(Cell from, Cell to, std::uint32_t ms);

  // Whether the game in the window is dealt by the server (or is being asked for).
  bool Ranked() const { return stage_ != Stage::Off; }

  bool ReadyToDraw(std::function<void()> resume) override;
  void DrawNow() override;

  // The note when a game the player wanted ranked goes on without the server.
  static QString UnrankedNote();

 private:
  enum class Stage { Off, Asking, Dealt, Moving };

  bool Connect();
  void Ask(Stage stage);
  void Answered(unsigned round, const RankedAnswer& answer, int next);
  void GiveUp(const std::string& why);
  void Leave();
  void Resume();
  void Note();

  DealtRandom& random_;
  GameRecording& recording_;
  Window window_;
  std::chrono::milliseconds wait_;
  std::unique_ptr<RankedClient> client_;
  QTimer waitTimer_;
  std::function<void()> resume_;
  Stage stage_ = Stage::Off;
  bool wanted_ = false;
  std::string game_;
  int nextMove_ = 1;
  unsigned round_ = 0;  // answers of an earlier round belong to a game left
};

}  // namespace pomavert
