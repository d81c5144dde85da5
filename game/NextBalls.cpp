// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NextBalls.h"

namespace pomavert {
namespace {

// Three colour balls, each drawn with a factor that is a multiple of the
// number of colours, so every colour is equally likely.
void DrawColours(BoardAndScore& game, RandomSource& random, int factor, int colours) {
  for (int i = 1; i <= 3; ++i) game.NextBalls[i] = static_cast<CellCode>(Draw(random, factor, colours) + 1);
}

// The second ball becomes the fixed ball of its colour (17 in 120).
void MaybeFixSecondBall(BoardAndScore& game, RandomSource& random) {
  if (Draw(random, 120, 7) + 1 == 5) game.NextBalls[2] = static_cast<CellCode>(game.NextBalls[2] + 10);
}

// The third ball becomes a bomb when the draw lands on 20 or 21.
void MaybeBombThirdBall(BoardAndScore& game, RandomSource& random, int spread) {
  const int s = Draw(random, 660, spread) + 5;
  if (s == PlusBomb || s == DiagonalBomb) game.NextBalls[3] = static_cast<CellCode>(s);
}

constexpr int kMaxTriesPerBall = 100000;

// A random empty cell; the draw is retried until it lands on one. The scan is
// a safety net for a broken random source, never reached with a real one.
Cell RandomEmptyCell(const BoardGrid& board, RandomSource& random) {
  for (int tries = 0; tries < kMaxTriesPerBall; ++tries) {
    const int t = Draw(random, 8100, 81);
    const Cell c = MakeCell(t / 9 + 1, t % 9 + 1);
    if (board[c] == Empty) return c;
  }
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (board(x, y) == Empty) return MakeCell(x, y);
  return 0;
}

}  // namespace

void ChooseNextBalls(BoardAndScore& game, RandomSource& random) {
  random.Reseed();
  switch (PlayableLevel(game.Level)) {
    case 2:
      DrawColours(game, random, 210, 7);
      MaybeFixSecondBall(game, random);
      MaybeBombThirdBall(game, random, 23);
      break;
    case 3:
      DrawColours(game, random, 240, 8);
      break;
    case 4:
      DrawColours(game, random, 240, 8);
      MaybeFixSecondBall(game, random);
      MaybeBombThirdBall(game, random, 22);
      break;
    default:  // levels 1 and 5
      DrawColours(game, random, 210, 7);
      break;
  }
}

bool PlaceNewBalls(BoardAndScore& game, RuleWork& work, RandomSource& random) {
  if (game.FreeCells <= 2 || CountFreeCells(game.Board) <= 2) return false;
  random.Reseed();
  for (int i = 1; i <= 3; ++i) {
    const Cell c = RandomEmptyCell(game.Board, random);
    game.Board[c] = game.NextBalls[i];
    work.NewCells[i] = c;
    --game.FreeCells;
  }
  return true;
}

}  // namespace pomavert
