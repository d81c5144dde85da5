// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordedGames.h"

#include <httplib.h>

#include "game/AutoPlay.h"
#include "common/PlayTime.h"
#include "game/ReplayFile.h"
#include "game/RecordedPlay.h"
#include "game/ReplayRecorder.h"
#include "platform/FormEncoding.h"
#include "server/storage/Dates.h"
#include "server/service/ReplayCheck.h"

namespace pomavert::test {

// Plays a game of random moves through the recorder, then turns the result into what an upload
// needs. RecordGame yields the replay, its bytes, the score and the time; FieldsOf derives the
// matching form fields from those, and PostReplay sends a replay body to a local server. The
// fields agree with the replay only while both come from the same RecordedGame.
RecordedGame RecordGame(int level, std::uint64_t seed, const SavedGame* fromBoard) {
  // The moves are picked by a second generator, pinned to seed + 1, so that picking takes no draws
  // from the one being recorded.
  ClockSeededRandom seeds, picker;
  seeds.Pin(seed);
  picker.Pin(seed + 1);
  ReplayRecorder recorder(seeds);
  GameState state;
  state.Level = static_cast<std::int16_t>(level);
  RecordedPlayer player;
  player.ChooseMove = [&](RulesState& s, Cell& from, Cell& to) { return PickRandomMove(s.Board, s, picker, from, to); };
  // Runs from 900 ms at move 0 to 1603 ms at move 19, then starts over at move 20.
  player.ThinkingTime = [](int move, const RulesState&) { return 900 + 37 * static_cast<std::uint32_t>(move % 20); };
  // Started long enough ago for every move to have been made by now.
  const RecordedPlay play = PlayRecordedGame(state, recorder, Now() - std::chrono::hours(2), player, fromBoard);
  RecordedGame game;
  game.moves = play.Moves;
  game.replay = recorder.Recording();
  const Bytes bytes = SerializeReplay(game.replay);
  game.bytes.assign(bytes.begin(), bytes.end());
  game.score = state.Score;
  game.seconds = static_cast<int>((play.LastMoveMs + player.EndingMs) / 1000);
  return game;
}

Fields FieldsOf(const RecordedGame& game, const std::string& name) {
  // The date is that of the game's end, not its start, so a game played across midnight UTC gets
  // the later day.
  const auto ended = std::chrono::sys_seconds(std::chrono::seconds(game.replay.startedAt + game.seconds));
  const server::Day day = std::chrono::floor<std::chrono::days>(ended);
  return {{"level", std::to_string(game.replay.level)}, {"playername", FormEncode(name)},
          {"upscore", std::to_string(game.score)},      {"update", server::FormatIsoDate(day)},
          {"uptime", FormatPlayTime(game.seconds)},     {"address", FormEncode("player@example.org")}};
}

Reply PostReplay(int port, const std::string& target, const std::string& replay) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(10);
  client.set_read_timeout(10);
  // The target goes out exactly as given; fields passed through FormEncode would otherwise have
  // their percent signs encoded again.
  client.set_url_encode(false);
  const auto result = client.Post(target, replay, std::string(kReplayContentType));
  Reply reply;
  // A failed connection gives back a default Reply instead of throwing.
  if (!result) return reply;
  reply.status = result->status;
  reply.body = result->body;
  reply.contentType = result->get_header_value("Content-Type");
  return reply;
}

}  // namespace pomavert::test
