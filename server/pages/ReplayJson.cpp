// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/pages/ReplayJson.h"

#include <span>

#include "common/PlayTime.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "server/pages/ScoresJson.h"

namespace pomavert::server {
namespace {

// Turns a stored replay into one JSON document with a picture of the board for each state of the
// game. RenderReplayJson parses the bytes and lets PlayBack run the rules; its callback appends
// one Frame for each state it is handed, and the entry's details are wrapped around the joined
// frames at the end. Bytes that do not parse, or a fault during playback, give nothing at all.
char CellCharacter(CellCode code) {
  if (code == Empty) return '.';
  if (code >= 1 && code <= 8) return static_cast<char>('0' + code);
  if (IsFixed(code)) return static_cast<char>('a' + code - 11);
  if (code == PlusBomb) return '+';
  if (code == DiagonalBomb) return 'x';
  return '#';
}

std::string BoardText(const BoardGrid& board) {
  std::string text;
  // The board is indexed from 1 and y is the outer loop, so cell (1, 2) lands at position 9 of the
  // text.
  for (int y = 1; y <= 9; ++y)
    for (int x = 1; x <= 9; ++x) text += CellCharacter(board(x, y));
  return text;
}

// `played` is null for the frame before the first move, which then carries no "from" and "to".
std::string Frame(const BoardAndScore& state, int move, const ReplayEvent* played) {
  std::string next;
  for (int i = 1; i <= 3; ++i) next += CellCharacter(state.NextBalls[i]);
  std::string json = "{\"move\":" + std::to_string(move) + ",\"score\":" + std::to_string(state.Score) +
                     ",\"board\":\"" + BoardText(state.Board) + "\",\"next\":\"" + next + "\"";
  if (played)
    json += ",\"from\":[" + std::to_string(CellX(played->from)) + "," + std::to_string(CellY(played->from)) +
            "],\"to\":[" + std::to_string(CellX(played->to)) + "," + std::to_string(CellY(played->to)) + "]";
  return json + "}";
}

}  // namespace

std::optional<std::string> RenderReplayJson(const StoredReplay& stored) {
  const auto replay = ParseReplay(
      std::span(reinterpret_cast<const std::uint8_t*>(stored.Bytes.data()), stored.Bytes.size()));
  if (!replay) return std::nullopt;
  // Pointers into replay->events, which must stay unchanged while they are used. Events of other
  // kinds are left out, so move n is moves[n - 1].
  std::vector<const ReplayEvent*> moves;
  for (const ReplayEvent& event : replay->events)
    if (event.kind == ReplayEvent::Kind::Move) moves.push_back(&event);

  std::string frames;
  const PlaybackResult played = PlayBack(*replay, [&](const RulesState& state, int move) {
    // Move 0 is the set-up and takes no comma, which relies on it coming first.
    if (move > 0) frames += ',';
    frames += Frame(state, move, move > 0 ? moves[move - 1] : nullptr);
  });
  // By now `frames` may hold the moves before the fault; they are dropped with it.
  if (played.fault) return std::nullopt;
  const ListedScore& entry = stored.Entry;
  return "{\"id\":" + std::to_string(entry.Id) + ",\"name\":" + JsonString(entry.PlayerName) +
         ",\"level\":" + std::to_string(stored.Level) + ",\"score\":" + std::to_string(entry.Score) +
         ",\"date\":" + JsonString(entry.Date) + ",\"time\":" + JsonString(FormatPlayTime(entry.PlaySeconds)) +
         ",\"verified\":" + (entry.Verified ? "true" : "false") + ",\"moves\":" + std::to_string(played.moves) +
         ",\"file\":\"/pomavert/replay.pomavert-replay?id=" + std::to_string(entry.Id) + "\",\"frames\":[" + frames +
         "]}\n";
}

}  // namespace pomavert::server
