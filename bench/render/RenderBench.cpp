// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing costs of one animation tick and of a whole board.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/ui/PictureSurface.h"
#include "render/BoardDrawing.h"
#include "render/ButtonEx.h"
#include "render/MaskedCopy.h"
#include "render/StoredButtons.h"

namespace pomavert {
namespace {

// A sheet of balls: a disc per cell on the key colour.
QImage BallSheet() {
  QImage sheet(216, 396, QImage::Format_RGB32);
  sheet.fill(qRgb(128, 128, 64));
  for (int y = 0; y < 396; ++y)
    for (int x = 0; x < 216; ++x) {
      const int dx = x % 36 - 18, dy = y % 36 - 18;
      if (dx * dx + dy * dy < 15 * 15) sheet.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    }
  return sheet;
}

struct Pictures {
  PictureSurface main, next, score;
  BoardPictures board;
  GameState state;
  Pictures() {
    main.SetBounds(0, 0, 324, 324);
    next.SetBounds(0, 0, 108, 36);
    score.SetBounds(0, 0, 108, 33);
    board.picMain = &main;
    board.picNext = &next;
    board.picScore = &score;
    LoadBuiltInBoardPictures(board);
    board.picBall = BallSheet();
    for (int x = 1; x <= 9; ++x)
      for (int y = 1; y <= 9; ++y) state.Board(x, y) = static_cast<CellCode>(1 + (x + y) % 8);
  }
};

// One walk or jump tick: the cell's tile, then the ball over it.
void BM_TileAndSprite(benchmark::State& s) {
  Pictures p;
  for (auto _ : s) {
    PaintCellTile(p.board, 5, 5);
    DrawSprite(p.main, 144, 144, 36, 36, p.board.picBall, 3, 2, 36, p.state.MaskColor);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TileAndSprite);

void BM_StripFrame(benchmark::State& s) {
  Pictures p;
  int frame = 0;
  for (auto _ : s) {
    DrawStripFrame(p.main, 144, 144, 36, 36, p.board.picBallDisappear, 1 + frame++ % 17, p.state.MaskColor);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StripFrame);

// The heaviest paint: 81 tiles and 81 balls.
void BM_DrawFullBoard(benchmark::State& s) {
  Pictures p;
  for (auto _ : s) DrawBoard(p.state, p.state, p.board);
}
BENCHMARK(BM_DrawFullBoard);

void BM_DrawScore(benchmark::State& s) {
  Pictures p;
  std::int16_t n = 0;
  for (auto _ : s) DrawScore(p.board, n++);
}
BENCHMARK(BM_DrawScore);

// A button's change of face as the pointer crosses it.
void BM_ButtonHoverPaint(benchmark::State& s) {
  ButtonEx button;
  LoadStoredButton(button, "frmMain", "cmdNewGame");
  int value = 1;
  for (auto _ : s) {
    button.SetValue(value);
    value = 3 - value;
  }
}
BENCHMARK(BM_ButtonHoverPaint);

}  // namespace
}  // namespace pomavert

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
