// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameSetUp.h"

#include <algorithm>
#include <limits>

#include "game/NextBalls.h"
#include "game/Turn.h"

namespace pomavert {
namespace {

// Level 5's blocked cell: on column 2 or 8 or on row 2 or 7, never on the outer ring.
void PlaceBlockedCell(BoardGrid& board, RandomSource& random) {
  random.Reseed();
  // k has to stay within 2..8 to keep off the outer ring, whichever of the four lines is drawn
  // next.
  const int k = Draw(random, 70, 7) + 2;
  switch (Draw(random, 40, 4)) {
    case 0: board(2, k) = NoMoveCell; break;
    case 1: board(8, k) = NoMoveCell; break;
    case 2: board(k, 2) = NoMoveCell; break;
    default: board(k, 7) = NoMoveCell; break;
  }
}

}  // namespace

// The order matters: the blocked cell stands before any ball is placed, and the balls are drawn
// before PlaceNewBalls puts them down. FinishSetUp must follow, to draw the next three and clear
// GameOver.
void SetUpNewGame(RulesState& state, RandomSource& random, Moment now) {
  AbandonTurn(state);
  state.Board = BoardGrid{};
  const bool blocked = PlayableLevel(state.Level) == 5;
  if (blocked) PlaceBlockedCell(state.Board, random);
  ChooseNextBalls(state, random);
  state.FreeCells = blocked ? 80 : 81;
  state.Score = 0;
  state.StartTime = now;
  PlaceNewBalls(state, state, random);
}

void RestoreGame(RulesState& state, const SavedGame& saved, Moment now) {
  AbandonTurn(state);
  state.Board = BoardGrid{};
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) state.Board(x, y) = saved.board[SavedBoardByte(x, y)];
  // Counted from the restored board, so the number fits its cells; a blocked cell is not Empty and
  // does not count.
  state.FreeCells = CountFreeCells(state.Board);
  state.Score = saved.score;
  // With the start moved back, PlayingSeconds carries on from the saved time: a game saved at 90
  // seconds reads 90 right after it is restored.
  state.StartTime = MinusSeconds(now, saved.seconds);
}

void FinishSetUp(BoardAndScore& game, RandomSource& random) {
  ChooseNextBalls(game, random);
  game.GameOver = false;
}

bool ShouldKeepGameOnExit(const BoardAndScore& game, const SettingsMirror& settings) {
  // The bound is strict: a game with 4 free cells is kept, one with 3 is not.
  return settings.AutoSaveOn && !game.GameOver && game.FreeCells > 3;
}

bool KeepOrDeleteSavedGame(const BoardAndScore& game, const SettingsMirror& settings,
                           const std::filesystem::path& path, Moment now, std::error_code* error) {
  if (ShouldKeepGameOnExit(game, settings)) return WriteSavedGame(path, CaptureGame(game, now), error);
  // This also removes a file kept earlier, so a finished game, or one closed with auto-save off,
  // leaves no older save behind.
  return RemoveFileIfExists(path, error);
}

std::int32_t PlayingSeconds(const BoardAndScore& game, Moment now) {
  const std::int64_t seconds = SecondsBetween(game.StartTime, now);
  // A clock set back since the start gives 0 instead of a negative time, and the upper bound keeps
  // the narrowing to 32 bits from changing the value.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace pomavert
