// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BoardText.h"
#include "game/GameState.h"
#include "game/SavedGame.h"
#include "mainwindow/TurnController.h"
#include "platform/Random.h"

namespace pomavert {

// Phases by name in test messages.
inline void PrintTo(TurnPhase phase, std::ostream* out) {
  static const char* const names[] = {"Waiting", "Selected", "Moving", "Removing", "Blasting", "Arriving", "Over"};
  *out << names[static_cast<int>(phase)];
}

namespace test {

// One call the controller made on the view, or one event it sent.
struct Drawn {
  enum Kind { Repaint, Ball, Disappear, Blast, Strip, Board, Next, ClearScore, Score, Lock, Sound, End, NoMove };
  Kind kind;
  int a = 0, b = 0, c = 0, d = 0;
  std::string text;
};

// What the turn drew and told, in one log in the order it happened.
class RecordingView : public TurnView {
 public:
  std::vector<Drawn> log;
  bool boardEnabled = false;

  TurnEvents Events() {
    TurnEvents events;
    events.playSound = [this](std::string_view sound) { Add(Drawn::Sound, 0, 0, 0, 0, std::string(sound)); };
    events.scoreChanged = [this](int shown) { Add(Drawn::Score, shown); };
    events.boardLockChanged = [this](bool locked) {
      boardEnabled = !locked;
      Add(Drawn::Lock, !locked);
    };
    events.gameEnded = [this] { Add(Drawn::End); };
    events.arrivedWithoutMove = [this] { Add(Drawn::NoMove); };
    return events;
  }

  void RepaintCell(int x, int y) override { Add(Drawn::Repaint, x, y); }
  void DrawBall(int px, int py, int row, int frame) override {
    Add(Drawn::Ball, px, py, row, frame);
  }
  void DrawDisappearFrame(int px, int py, int frame) override {
    Add(Drawn::Disappear, px, py, frame);
  }
  void DrawBlastFrame(int px, int py, int frame) override {
    Add(Drawn::Blast, px, py, frame);
  }
  void LoadDisappearStrip(CellCode code) override { Add(Drawn::Strip, code); }
  void DrawBoard() override { Add(Drawn::Board); }
  void DrawNextBalls() override { Add(Drawn::Next); }
  void ClearScore() override { Add(Drawn::ClearScore); }

  std::vector<Drawn> Of(Drawn::Kind kind) const {
    std::vector<Drawn> out;
    for (const Drawn& d : log)
      if (d.kind == kind) out.push_back(d);
    return out;
  }
  // The file names of the sounds asked for, "2.wav" and so on.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const Drawn& d : Of(Drawn::Sound)) out.push_back(d.text.substr(d.text.find_last_of("\\/") + 1));
    return out;
  }
  void Clear() { log.clear(); }

 private:
  void Add(Drawn::Kind kind, int a = 0, int b = 0, int c = 0, int d = 0, std::string text = {}) {
    log.push_back(Drawn{kind, a, b, c, d, std::move(text)});
  }
};

// The five turn timers on a simulated clock: Step() fires the tick that is
// due next, in the order real timers would.
class SimulatedTimers : public TurnTimers {
 public:
  void Start(TurnTimer timer, int intervalMs) override {
    Slot& s = slots_[Index(timer)];
    if (s.running && s.interval == intervalMs) return;
    s = {true, intervalMs, now_ + intervalMs, ++sequence_};
  }
  void Stop(TurnTimer timer) override { slots_[Index(timer)].running = false; }
  bool IsRunning(TurnTimer timer) const override { return slots_[Index(timer)].running; }
  int Interval(TurnTimer timer) const { return slots_[Index(timer)].interval; }
  long Now() const { return now_; }
  bool AnyRunning() const {
    for (const Slot& s : slots_)
      if (s.running) return true;
    return false;
  }

  // Fires the next due tick; returns the timer, or nothing when none runs.
  std::optional<TurnTimer> Step(TurnController& controller) {
    int next = -1;
    for (int i = 0; i < 5; ++i) {
      const Slot& s = slots_[i];
      if (!s.running) continue;
      if (next < 0 || s.due < slots_[next].due ||
          (s.due == slots_[next].due && s.sequence < slots_[next].sequence))
        next = i;
    }
    if (next < 0) return std::nullopt;
    Slot& s = slots_[next];
    now_ = s.due;
    const long due = s.due;
    const auto timer = static_cast<TurnTimer>(next);
    controller.Tick(timer);
    if (s.running && s.due == due) s.due += s.interval;
    return timer;
  }

  // Runs the turn until only the jump timer (or nothing) is left, at most
  // `limit` ticks.
  int RunTurn(TurnController& controller, int limit = 5000) {
    int ticks = 0;
    while (ticks < limit) {
      bool busy = false;
      for (int i = 1; i < 5; ++i) busy = busy || slots_[i].running;
      if (!busy) break;
      Step(controller);
      ++ticks;
    }
    return ticks;
  }

 private:
  struct Slot {
    bool running = false;
    int interval = 0;
    long due = 0;
    long sequence = 0;
  };
  static int Index(TurnTimer t) { return static_cast<int>(t); }
  std::array<Slot, 5> slots_{};
  long now_ = 0;
  long sequence_ = 0;
};

// The number a draw needs so that PlaceNewBalls puts a ball on (x, y).
inline double CellDraw(int x, int y) { return ((x - 1) * 9 + (y - 1) + 0.25) / 8100.0; }

// Board pixel at the middle of cell (x, y).
inline double Mid(int v) { return 36.0 * (v - 1) + 18; }

// A turn controller on recorded drawing and simulated timers.
struct TurnRig {
  TurnRig()
      : controller(state, state, view, view.Events(), timers, random,
                   [] { return Moment{} + std::chrono::hours(1000); }) {
    state.SoundOn = true;
    state.Level = 1;
  }

  GameState state;
  RecordingView view;
  SimulatedTimers timers;
  ScriptedRandom random;
  TurnController controller;
};

class TurnTest : public ::testing::Test, protected TurnRig {
 protected:
  void Start(const Rows& rows, std::int16_t score = 0) {
    controller.BeginGame(SavedGameWithBoard(rows, score));
    view.Clear();
  }
  void Click(int x, int y) { controller.BoardClick(MouseButton::Left, Mid(x), Mid(y)); }

  // Every strip frame of the given kind is drawn right after its cell's
  // tile was repainted, so frames never pile up on one another.
  void ExpectEachFrameOnAFreshTile(Drawn::Kind kind) const {
    for (std::size_t i = 0; i < view.log.size(); ++i) {
      const Drawn& d = view.log[i];
      if (d.kind != kind) continue;
      ASSERT_GT(i, 0u);
      const Drawn& before = view.log[i - 1];
      EXPECT_EQ(before.kind, Drawn::Repaint) << "entry " << i;
      EXPECT_EQ(before.a, d.a / 36 + 1) << "entry " << i;
      EXPECT_EQ(before.b, d.b / 36 + 1) << "entry " << i;
    }
  }
  // The cells repainted after the last draw of the given kind, in order.
  std::vector<std::pair<int, int>> RepaintsAfterLast(Drawn::Kind kind) const {
    std::vector<std::pair<int, int>> out;
    for (const Drawn& d : view.log) {
      if (d.kind == kind) out.clear();
      if (d.kind == Drawn::Repaint) out.emplace_back(d.a, d.b);
    }
    return out;
  }
  // Selects the ball on `from` and sends it to `to`.
  void Move(int fx, int fy, int tx, int ty) {
    Click(fx, fy);
    Click(tx, ty);
  }
};

}  // namespace test
}  // namespace pomavert
