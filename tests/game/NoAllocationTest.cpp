// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules run inside every animation tick; they must not touch the heap.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "BoardText.h"
#include "game/Lines.h"
#include "game/NextBalls.h"
#include "game/PathSearch.h"

namespace {
// Counts every call of the operator new below, from the whole test program and not just from the
// rules, so only differences between two readings mean something.
long g_allocations = 0;
}

// Replaces the global operator new; the library's default array form ends up here too. A size of 0
// asks malloc for one byte, because malloc(0) may return null and that would look like a failure.
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace pomavert {
namespace {

TEST(Rules, AllocateNothingPerCall) {
  GameState state = test::StateWithBoard(test::Rows{
      ". . . . . . . . .", ". . . . . . . . .", ". . . . 1 . . . .", ". . . . 1 . . . .",
      ". . 1 1 . 1 1 . .", ". . . . 1 . . . .", ". . . . 1 . . . .", ". . . . . . . . .",
      "1 + . . . . . . .",
  });
  // Eight numbers: five for choosing the balls at level 4 and three for their cells.
  ScriptedRandom random({0.1, 0.2, 0.3, 0.4, 0.5, 0.11, 0.52, 0.93});
  // Read once the state and the script exist, since building them may allocate. Until the second
  // reading there are no test macros; results are gathered in found instead.
  const long before = g_allocations;

  bool found = FindPath(state.Board, state, 19, 99);
  // The ball is put on 55 by hand, where it completes a row and a column of five that cross there.
  state.Board[55] = 1;
  state.Board[19] = Empty;
  state.CurrentCell = 55;
  found = FindLines(state.Board, state, 55) && found;
  AddLineScore(state, state);
  RemoveLines(state, state);
  state.CurrentCell = 29;
  FindBlastCells(state.Board, state);
  RemoveBlastCells(state, state);
  state.Level = 4;
  ChooseNextBalls(state, random);
  found = PlaceNewBalls(state, state, random) && found;

  EXPECT_EQ(g_allocations - before, 0);
  EXPECT_TRUE(found);
  EXPECT_EQ(state.Score, 45);
}

}  // namespace
}  // namespace pomavert
