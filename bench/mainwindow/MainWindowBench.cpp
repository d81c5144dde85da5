// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What one tick of a turn costs to draw on the main window, and how long the
// window takes from nothing to its first painted frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <memory>

#include "assets/Pictures.h"
#include "game/Lines.h"
#include "mainwindow/Animations.h"
#include "mainwindow/frmMain.h"
#include "platform/ProgramFolder.h"

namespace pomavert {
namespace {

// A window on the built installation with a cross of nine balls of colour 1
// (a row and a column of five through (5, 5)) and a ball walking along row 9.
struct Window {
  GameState state;
  std::unique_ptr<frmMain> window;

  Window() {
    frmMain::Services services;
    services.messages = {[](QWidget*, const Message&) {}, [](QWidget*, const Message&) { return false; }};
    window = std::make_unique<frmMain>(state, services);
    window->Load();
    window->show();
    state.Board = BoardGrid{};
    for (int i = 3; i <= 7; ++i) state.Board(i, 5) = state.Board(5, i) = 1;
    state.CurrentCell = MakeCell(5, 5);
    FindLines(state.Board, state, state.CurrentCell);
    state.Board(9, 9) = 2;
    state.PathLength = 9;
    for (int k = 1; k <= 9; ++k) state.Path[k] = MakeCell(k, 9);
  }
};

Window& Shared() {
  static Window w;
  return w;
}

TurnView& View(Window& w) { return w.window->Turn().View(); }

void WalkTick(benchmark::State& s) {
  Window& w = Shared();
  w.state.CurrentCell = MakeCell(9, 9);
  int step = 5;
  for (auto _ : s) {
    w.state.MoveStep = step;
    DrawWalkFrame(w.state.Board, w.state, w.state, View(w));
    step = step >= 44 ? 5 : step + (step % 5 ? 1 : 2);
  }
  w.state.CurrentCell = MakeCell(5, 5);
}
BENCHMARK(WalkTick);

void JumpTick(benchmark::State& s) {
  Window& w = Shared();
  w.state.SelectedCell = MakeCell(5, 5);
  w.state.JumpPhase = 12;
  for (auto _ : s) DrawJumpFrame(w.state.Board, w.state, View(w));
}
BENCHMARK(JumpTick);

void DisappearTickNineCells(benchmark::State& s) {
  Window& w = Shared();
  int frame = 0;
  for (auto _ : s) DrawDisappearFrame(w.state, View(w), 1 + frame++ % 17);
}
BENCHMARK(DisappearTickNineCells);

// The busiest tick of all: a disappear frame over four lines of five
// through one cell, seventeen balls.
void DisappearTickSeventeenCells(benchmark::State& s) {
  Window& w = Shared();
  const GameState saved = w.state;
  w.state.Board = BoardGrid{};
  for (int i = 3; i <= 7; ++i)
    w.state.Board(i, 5) = w.state.Board(5, i) = w.state.Board(i, i) = w.state.Board(i, 10 - i) = 1;
  w.state.CurrentCell = MakeCell(5, 5);
  FindLines(w.state.Board, w.state, w.state.CurrentCell);
  int frame = 0;
  for (auto _ : s) DrawDisappearFrame(w.state, View(w), 1 + frame++ % 17);
  w.state = saved;
}
BENCHMARK(DisappearTickSeventeenCells);

void BlastTickFiveCells(benchmark::State& s) {
  Window& w = Shared();
  w.state.BlastCount = 4;
  w.state.BlastCells = {0, MakeCell(4, 5), MakeCell(6, 5), MakeCell(5, 4), MakeCell(5, 6)};
  int frame = 0;
  for (auto _ : s) DrawBlastFrame(w.state, View(w), 1 + frame++ % 11);
}
BENCHMARK(BlastTickFiveCells);

// A walk over seventeen cells on the real 15 ms timer, from the click on the
// target to the tick that ends the walk: 66 ticks, 990 ms nominal. The
// "ratio" counter is the measured time over the nominal one.
void WalkOfSeventeenCellsOnItsTimer(benchmark::State& s) {
  GameState state;
  frmMain::Services services;
  services.messages = {[](QWidget*, const Message&) {}, [](QWidget*, const Message&) { return false; }};
  frmMain window(state, services);
  window.Load();
  window.show();
  constexpr double kNominalMs = 66 * 15;
  double total = 0;
  for (auto _ : s) {
    window.StartGame(frmMain::StartMode::NewGame);
    state.Board = BoardGrid{};
    state.Board(1, 1) = 3;
    state.FreeCells = 80;
    window.Turn().BoardClick(MouseButton::Left, 18, 18);
    QElapsedTimer clock;
    clock.start();
    window.Turn().BoardClick(MouseButton::Left, 8 * 36 + 18, 8 * 36 + 18);
    while (window.Timers().IsRunning(TurnTimer::Move)) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    s.SetIterationTime(ms / 1000);
    total += ms;
  }
  s.counters["cells"] = state.PathLength;
  s.counters["ratio"] = total / static_cast<double>(s.iterations()) / kNominalMs;
}
BENCHMARK(WalkOfSeventeenCellsOnItsTimer)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

void StartUpToFirstFrame(benchmark::State& s) {
  for (auto _ : s) {
    GameState state;
    frmMain::Services services;
    services.messages = {[](QWidget*, const Message&) {}, [](QWidget*, const Message&) { return false; }};
    frmMain window(state, services);
    window.Load();
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomavert

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  pomavert::SetProgramFolder(POMAVERT_BENCH_INSTALL_DIR);
  QApplication app(argc, argv);
  pomavert::LoadBuiltInPictures();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
