// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordedGames.h"

#include <httplib.h>

#include "game/AutoPlay.h"
#include "game/GameSetUp.h"
#include "common/PlayTime.h"
#include "game/ReplayFile.h"
#include "game/ReplayRecorder.h"
#include "platform/FormEncoding.h"
#include "server/Dates.h"
#include "server/ReplayCheck.h"

namespace pomavert::test {

RecordedGame RecordGame(int level, std::uint64_t seed, const SavedGame* fromBoard) {
  ClockSeededRandom seeds, picker;
  seeds.Pin(seed);
  picker.Pin(seed + 1);
  ReplayRecorder recorder(seeds);
  GameState state;
  state.Level = static_cast<std::int16_t>(level);
  // Started long enough ago for every move to have been made by now.
  const Moment start = Now() - std::chrono::hours(2);
  if (fromBoard) {
    recorder.BeginFromBoard(level, *fromBoard, start);
    RestoreGame(state, *fromBoard, start);
  } else {
    recorder.BeginNewGame(level, start);
    SetUpNewGame(state, recorder, start);
  }
  FinishSetUp(state, recorder);
  RecordedGame game;
  Cell from = 0, to = 0;
  std::uint32_t ms = 0;
  while (!state.GameOver && PickRandomMove(state.Board, state, picker, from, to)) {
    ms += 900 + 37 * static_cast<std::uint32_t>(game.moves % 20);
    recorder.Moved(from, to, ms);
    PlayTurn(state, recorder, from, to);
    ++game.moves;
  }
  recorder.Ended(ms + 400);
  game.replay = recorder.Recording();
  const Bytes bytes = SerializeReplay(game.replay);
  game.bytes.assign(bytes.begin(), bytes.end());
  game.score = state.Score;
  game.seconds = static_cast<int>((ms + 400) / 1000);
  return game;
}

Fields FieldsOf(const RecordedGame& game, const std::string& name) {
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
  client.set_url_encode(false);
  const auto result = client.Post(target, replay, std::string(server::kReplayContentType));
  Reply reply;
  if (!result) return reply;
  reply.status = result->status;
  reply.body = result->body;
  reply.contentType = result->get_header_value("Content-Type");
  return reply;
}

}  // namespace pomavert::test
