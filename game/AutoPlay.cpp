#include "game/AutoPlay.h"

#include "game/Lines.h"
#include "game/NextBalls.h"
#include "game/PathSearch.h"
#include "game/StartGame.h"

namespace pomavert {
namespace {

struct CellList {
  std::array<Cell, 81> cells{};
  int count = 0;
  void Add(Cell c) { cells[count++] = c; }
  Cell At(int i) const { return cells[i % count]; }
};

bool IsMovable(CellCode c) { return (c >= 1 && c <= 8) || IsBomb(c); }

int RandomIndex(RandomSource& random, int count) {
  const int i = static_cast<int>(random.Next() * count);
  return i < count ? i : count - 1;
}

void Notify(const TurnObserver& observe, const GameState& state, TurnStep step) {
  if (observe) observe(state, step);
}

// Scores and removes the lines through `c`, if any.
bool ClearLinesThrough(GameState& state, Cell c) {
  state.CurrentCell = c;
  if (!FindLines(state, c)) return false;
  AddLineScore(state);
  RemoveLines(state);
  return true;
}

bool EndGame(GameState& state) {
  state.GameOver = true;
  return false;
}

}  // namespace

bool PickRandomMove(GameState& state, RandomSource& random, Cell& from, Cell& to) {
  CellList balls, empty;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (IsMovable(state.Board(x, y))) balls.Add(MakeCell(x, y));
      if (state.Board(x, y) == Empty) empty.Add(MakeCell(x, y));
    }
  }
  if (balls.count == 0 || empty.count == 0) return false;

  // A few blind tries find a move on almost every board; then try every pair.
  for (int attempt = 0; attempt < 16; ++attempt) {
    from = balls.At(RandomIndex(random, balls.count));
    to = empty.At(RandomIndex(random, empty.count));
    if (FindPath(state, from, to)) return true;
  }
  const int firstBall = RandomIndex(random, balls.count), firstTarget = RandomIndex(random, empty.count);
  for (int b = 0; b < balls.count; ++b) {
    for (int t = 0; t < empty.count; ++t) {
      from = balls.At(firstBall + b);
      to = empty.At(firstTarget + t);
      if (FindPath(state, from, to)) return true;
    }
  }
  return false;
}

bool PlayTurn(GameState& state, RandomSource& random, Cell from, Cell to, const TurnObserver& observe) {
  state.Board[to] = state.Board[from];
  state.Board[from] = Empty;
  Notify(observe, state, TurnStep::Moved);

  state.CurrentCell = to;
  if (IsBomb(state.Board[to])) {
    FindBlastCells(state);
    RemoveBlastCells(state);
    Notify(observe, state, TurnStep::Blasted);
    return true;
  }
  if (ClearLinesThrough(state, to)) {
    Notify(observe, state, TurnStep::LinesRemoved);
    return true;
  }

  if (!PlaceNewBalls(state, random)) return EndGame(state);
  Notify(observe, state, TurnStep::BallsPlaced);
  for (int i = 1; i <= 3; ++i) {
    const Cell c = state.NewCells[i];
    // An earlier new ball's line may already have taken this one away.
    if (state.Board[c] != Empty && ClearLinesThrough(state, c))
      Notify(observe, state, TurnStep::NewLinesRemoved);
  }
  if (state.FreeCells <= 0) return EndGame(state);
  ChooseNextBalls(state, random);
  Notify(observe, state, TurnStep::NextBallsChosen);
  return true;
}

int PlayRandomGame(GameState& state, RandomSource& random, Moment now, const TurnObserver& observe) {
  SetUpNewGame(state, random, now);
  FinishGameStart(state, random);
  int moves = 0;
  Cell from = 0, to = 0;
  while (!state.GameOver) {
    if (!PickRandomMove(state, random, from, to)) {
      EndGame(state);
      break;
    }
    ++moves;
    PlayTurn(state, random, from, to, observe);
  }
  return moves;
}

}  // namespace pomavert
