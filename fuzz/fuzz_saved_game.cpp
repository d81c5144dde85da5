// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game reader: whatever the file holds, it is refused or restores
// a game that plays on and saves back to the very same bytes.
#include <algorithm>

#include "fuzz/FuzzFolder.h"
#include "game/SavedGame.h"
#include "game/GameSetUp.h"

using namespace pomavert;
using fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto parsed = ParseSavedGame(bytes);
  const auto read = ReadSavedGame(fuzzing::PutInput("s.sav", data, size));
  Check(parsed.has_value() == read.has_value(), "the file and its bytes read alike");
  if (!parsed) return 0;

  Check(size == kSavedGameSize, "only 87 bytes are a saved game");
  const Bytes again = SerializeSavedGame(*parsed);
  Check(std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()), "saving gives back the same bytes");

  GameState state;
  const Moment now = Now();
  RestoreGame(state, *parsed, now);
  const auto empties = std::count(parsed->board.begin(), parsed->board.end(), Empty);
  Check(state.FreeCells == empties && state.FreeCells > 0, "a restored game has a free cell");
  Check(state.Score >= 0 && PlayingSeconds(state, now) >= 0, "no negative score or time");
  const SavedGame captured = CaptureGame(state, now);
  Check(captured.board == parsed->board && captured.score == parsed->score, "the board comes back as saved");
  return 0;
}
