#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameState.h"
#include "game/SavedGame.h"
#include "mainwindow/TurnController.h"
#include "platform/Random.h"

namespace pomavert::testing {

// One call the controller made on the view.
struct Drawn {
  enum Kind { Repaint, Ball, Disappear, Blast, Strip, Board, Next, ClearScore, Score, Lock, Sound, End };
  Kind kind;
  int a = 0, b = 0, c = 0, d = 0;
  std::string text;
};

class RecordingView : public TurnView {
 public:
  std::vector<Drawn> log;
  bool boardEnabled = false;
  GameState* state = nullptr;  // EndGame sets GameOver on it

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
  void DrawScore(int shown) override { Add(Drawn::Score, shown); }
  void SetBoardEnabled(bool enabled) override {
    boardEnabled = enabled;
    Add(Drawn::Lock, enabled);
  }
  void PlaySoundEffect(const std::string& path) override { Add(Drawn::Sound, 0, 0, 0, 0, path); }
  void EndGame() override {
    if (state) state->GameOver = true;
    Add(Drawn::End);
  }

  std::vector<Drawn> Of(Drawn::Kind kind) const {
    std::vector<Drawn> out;
    for (const Drawn& d : log)
      if (d.kind == kind) out.push_back(d);
    return out;
  }
  // The file names of the sounds played, "2.wav" and so on.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const Drawn& d : Of(Drawn::Sound)) out.push_back(d.text.substr(d.text.find_last_of('/') + 1));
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

// A board written as nine rows of nine characters: '.' empty, '1'..'8'
// colour balls, 'a'..'h' fixed balls 11..18, 'P' and 'D' the bombs 20 and
// 21, 'X' the blocked cell.
inline SavedGame BoardFromRows(const std::array<const char*, 9>& rows, std::int16_t score = 0) {
  SavedGame game;
  for (int y = 1; y <= 9; ++y)
    for (int x = 1; x <= 9; ++x) {
      const char ch = rows[y - 1][x - 1];
      CellCode code = Empty;
      if (ch >= '1' && ch <= '8') code = static_cast<CellCode>(ch - '0');
      if (ch >= 'a' && ch <= 'h') code = static_cast<CellCode>(ch - 'a' + 11);
      if (ch == 'P') code = PlusBomb;
      if (ch == 'D') code = DiagonalBomb;
      if (ch == 'X') code = NoMoveCell;
      game.board[9 * (x - 1) + (y - 1)] = code;
    }
  game.score = score;
  return game;
}

// The number a draw needs so that PlaceNewBalls puts a ball on (x, y).
inline double CellDraw(int x, int y) { return ((x - 1) * 9 + (y - 1) + 0.25) / 8100.0; }

// Board pixel at the middle of cell (x, y).
inline double Mid(int v) { return 36.0 * (v - 1) + 18; }

class TurnTest : public ::testing::Test {
 protected:
  TurnTest() : controller(state, view, timers, random, [] { return Moment{} + std::chrono::hours(1000); }) {
    FillLineScore(state);
    state.SoundOn = true;
    state.Level = 1;
    view.state = &state;
  }

  void Start(const std::array<const char*, 9>& rows, std::int16_t score = 0) {
    controller.StartGame(BoardFromRows(rows, score));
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

  GameState state;
  RecordingView view;
  SimulatedTimers timers;
  ScriptedRandom random;
  TurnController controller;
};

}  // namespace pomavert::testing
