// What one tick of a turn costs to draw on the main window, and how long the
// window takes from nothing to its first painted frame.
#include <benchmark/benchmark.h>

#include <QApplication>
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
    FindLines(state, state.CurrentCell);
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
    DrawWalkFrame(w.state, View(w));
    step = step >= 44 ? 5 : step + (step % 5 ? 1 : 2);
  }
  w.state.CurrentCell = MakeCell(5, 5);
}
BENCHMARK(WalkTick);

void JumpTick(benchmark::State& s) {
  Window& w = Shared();
  w.state.SelectedCell = MakeCell(5, 5);
  w.state.JumpPhase = 12;
  for (auto _ : s) DrawJumpFrame(w.state, View(w));
}
BENCHMARK(JumpTick);

void DisappearTickNineCells(benchmark::State& s) {
  Window& w = Shared();
  int frame = 0;
  for (auto _ : s) DrawDisappearFrame(w.state, View(w), 1 + frame++ % 17);
}
BENCHMARK(DisappearTickNineCells);

void BlastTickFiveCells(benchmark::State& s) {
  Window& w = Shared();
  w.state.BlastCount = 4;
  w.state.BlastCells = {0, MakeCell(4, 5), MakeCell(6, 5), MakeCell(5, 4), MakeCell(5, 6)};
  int frame = 0;
  for (auto _ : s) DrawBlastFrame(w.state, View(w), 1 + frame++ % 11);
}
BENCHMARK(BlastTickFiveCells);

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
