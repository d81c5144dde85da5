// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"
#include "game/SavedGame.h"
#include "platform/Random.h"

namespace pomavert {

// The rule half of StartGame, laying out a game new or restored, and of
// closing the window; the window stops its timers and draws.

// A new game: empty board, the blocked cell at level 5, the first three
// balls placed, score 0, the clock started.
void SetUpNewGame(RulesState& state, RandomSource& random, Moment now);

// The saved game back on the board, the clock set back by its playing time.
void RestoreGame(RulesState& state, const SavedGame& saved, Moment now);

// What both set-ups end with: the coming three drawn, GameOver cleared.
void FinishSetUp(BoardAndScore& game, RandomSource& random);

// Whether closing keeps the game: only with auto-save on, the game not over
// and more than three cells free.
bool ShouldKeepGameOnExit(const BoardAndScore& game, const SettingsMirror& settings);

// The file side of closing the window: writes the saved game when
// ShouldKeepGameOnExit, else deletes the file. False, with the reason, when
// that failed.
bool KeepOrDeleteSavedGame(const BoardAndScore& game, const SettingsMirror& settings,
                           const std::filesystem::path& path, Moment now, std::error_code* error = nullptr);

// Whole seconds played, never negative.
std::int32_t PlayingSeconds(const BoardAndScore& game, Moment now);

}  // namespace pomavert
