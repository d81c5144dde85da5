// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "game/GameState.h"
#include "game/Playback.h"
#include "mainwindow/TurnController.h"

namespace pomavert {

class QtTurnTimers;
class ReplayStrip;
class ReplayWatcher;
struct Replay;

// A recorded game watched on the main window's board: the watcher that
// plays it, the strip of controls in the place of New Game and Options, the
// pace of its moves and the pause. The game under way waits meanwhile; the
// parts of its record that watching writes over are kept and put back.
class ReplayViewer : public QObject {
  Q_OBJECT

 public:
  // What the viewer uses of the window that shows it.
  struct Window {
    QWidget* widget = nullptr;  // the strip's parent
    GameState* state = nullptr;
    TurnView* view = nullptr;
    QtTurnTimers* timers = nullptr;
    // The game's own turn: the one on the board when no replay is.
    TurnController* game = nullptr;
    // What the window does on a turn's events; a watched turn gets these
    // without the ones that would lock the board, end a game or record it.
    std::function<TurnEvents()> events;
    // The window turns to the replay (true), and back to its game (false).
    std::function<void(bool replay)> showReplay;
  };

  explicit ReplayViewer(Window window);
  ~ReplayViewer() override;

  // Shows `replay` from its start, in place of whatever replay was shown.
  // False, with the fault and nothing shown, when it does not play as a game.
  bool Watch(const Replay& replay, PlaybackFault* fault = nullptr);
  // Back to the game that waited; nothing when no replay is shown.
  void Stop();
  bool Watching() const { return watcher_ != nullptr; }

  // The turn the timers drive: the replay's while one is shown, else the game's.
  TurnController& BoardTurn();
  // A key of the main window: true when the replay took it.
  bool Key(int key);

  bool Paused() const { return paused_; }
  void Pause(bool paused);
  void SetSpeed(int speed);
  void Step();
  void StepBack();
  void PlayToEnd();

  ReplayWatcher* Watcher() { return watcher_.get(); }
  ReplayStrip* Strip() { return strip_; }

 private:
  // The parts of the game's record that a replay writes over.
  struct WaitingGame {
    RulesState rules;
    TurnCounters counters;
    std::int16_t pendingLevel = 1;
  };

  void Control(int control);
  void NextMove();

  Window window_;
  std::unique_ptr<ReplayWatcher> watcher_;
  std::optional<WaitingGame> waiting_;
  ReplayStrip* strip_ = nullptr;
  QTimer* pace_ = nullptr;
  bool paused_ = false;
  bool moveDue_ = false;  // the turn has rested and the pause before the next move runs
};

}  // namespace pomavert
