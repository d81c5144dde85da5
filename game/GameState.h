// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/Levels.h"
#include "platform/Clock.h"

namespace pomavert {

// A board cell as one byte: 10x + y, x the column 1..9 from the left,
// y the row 1..9 from the top. 0 means "no cell".
using Cell = std::uint8_t;
constexpr int CellX(Cell n) { return n / 10; }
constexpr int CellY(Cell n) { return n % 10; }
constexpr Cell MakeCell(int x, int y) { return static_cast<Cell>(10 * x + y); }
constexpr bool OnBoard(int x, int y) { return x >= 1 && x <= 9 && y >= 1 && y <= 9; }

// What a cell holds.
using CellCode = std::uint8_t;
constexpr CellCode Empty = 0;
constexpr CellCode PlusBomb = 20;
constexpr CellCode DiagonalBomb = 21;
constexpr CellCode NoMoveCell = 23;
constexpr bool IsFixed(CellCode c) { return c > 10 && c < 20; }
constexpr bool IsBomb(CellCode c) { return c == PlusBomb || c == DiagonalBomb; }
// The only codes that may ever stand on the board or in the preview.
constexpr bool IsKnownCode(CellCode c) {
  return c <= 8 || (c >= 11 && c <= 18) || c == PlusBomb || c == DiagonalBomb || c == NoMoveCell;
}

// The 9 x 9 board, indexed by (x, y) from 1 or by cell number.
struct BoardGrid {
  std::array<CellCode, 100> codes{};
  CellCode& operator()(int x, int y) { return codes[10 * x + y]; }
  CellCode operator()(int x, int y) const { return codes[10 * x + y]; }
  CellCode& operator[](Cell n) { return codes[n]; }
  CellCode operator[](Cell n) const { return codes[n]; }
};

constexpr int kMaxPath = 81;

// Points of one line by its length 5..9.
inline constexpr std::array<std::int16_t, 10> kLineScores{0, 0, 0, 0, 0, 10, 12, 16, 24, 35};

// The record of the game, in parts by who reads and writes them, so a
// function's signature shows what it touches. Arrays are indexed from 1 as
// the rules count; element 0 is unused.

// The game in play: the board, the coming balls, the score and its clock.
struct BoardAndScore {
  BoardGrid Board;
  std::array<CellCode, 4> NextBalls{};  // 1..3
  std::int16_t FreeCells = 0;
  std::int16_t Score = 0;
  std::int16_t PrevScore = 0;
  Moment StartTime{};
  Moment EndTime{};
  bool GameOver = false;
  std::int16_t Level = 1;  // the level this game plays; the options panel sets PendingLevel
};

// Work areas of the rules: the walk found, the lines and the blast of the
// last move, the cells the new balls landed on.
struct RuleWork {
  std::array<Cell, kMaxPath + 1> Path{};  // 1..PathLength, then zeros
  int PathLength = 0;
  Cell CurrentCell = 0;
  // LineCells[d][1..LineLength[d]-1] for directions d = 1 (column),
  // 2 (row), 3 (diagonal \), 4 (diagonal /).
  std::array<std::array<Cell, 9>, 5> LineCells{};
  std::array<std::uint8_t, 5> LineLength{};
  std::array<Cell, 5> BlastCells{};                      // 1..BlastCount
  int BlastCount = 0;
  std::array<Cell, 4> NewCells{};  // 1..3, in placing order
};

// The turn under way as the rules see it.
struct TurnFlags {
  bool BallSelected = false;
  bool BombMoved = false;
  bool CheckingNewBalls = false;
  std::int16_t CheckedNewBalls = 0;  // how many new balls that check has looked at
};

// Everything the rules of a turn read and write.
struct RulesState : BoardAndScore, RuleWork, TurnFlags {};

// The window's counters of the turn it shows: which ball jumps, how far the
// walk and the frames have got, the score shown so far.
struct TurnCounters {
  Cell SelectedCell = 0;
  std::uint8_t JumpPhase = 0;
  int MoveStep = 0;  // five ticks per path cell; wide enough for 81 cells
  std::int16_t AnimFrame = 0;
  std::int16_t ShownScore = 0;
  std::int16_t NewBallIndex = 0;
};

// Mirrors of the player's settings and of what the music plays.
struct SettingsMirror {
  std::int16_t PendingLevel = 1;
  bool AutoSaveOn = true;
  bool MusicOn = true;
  bool SoundOn = true;
  std::int32_t MusicTrack = 0;
  std::int16_t BallSet = 1;
};

// What the pictures and sounds in use say: the ball sheet's see-through
// colour and the last effect played.
struct MediaMirror {
  std::uint32_t MaskColor = 0x408080;  // colour word: red in the low byte
  std::string SoundFile;
};

// Mirrors of the high score file and the name last entered.
struct HighScoreMirror {
  std::array<std::int16_t, 9> MaxScore{};      // 1..8
  std::array<std::int16_t, 9> MinScore{};      // 1..8
  std::array<std::int32_t, 9> MinScoreTime{};  // 1..8
  std::string PlayerName;
};

// The whole record, made by main() and held by the main window, which hands
// each part to the code that uses it.
struct GameState : RulesState, TurnCounters, SettingsMirror, MediaMirror, HighScoreMirror {};

// The empty cells of the board.
std::int16_t CountFreeCells(const BoardGrid& board);

// The level the rules play: a playable level, anything else plays as level 1.
constexpr std::int16_t PlayableLevel(int level) {
  return static_cast<std::int16_t>(IsPlayableLevel(level) ? level : kLowestLevel);
}

}  // namespace pomavert
