// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The score server's ranked play routes, as a client on the internet
// reaches them: any body to start, move or resume, from a few addresses,
// against a real SQLite store with a game under way. Every answer is one of
// the protocol's, in JSON; a move or resume answered 200 is answered the
// same again; the game as kept always plays back.
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "fuzz/FuzzedService.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "server/service/RankedRequests.h"
#include "server/service/Service.h"
#include "server/storage/Hex.h"
#include "server/storage/ListVersion.h"

using namespace pomavert;
using namespace pomavert::server;
using fuzzing::Check;

namespace {

const char* const kRoutes[] = {"/api/v1/ranked/start", "/api/v1/ranked/move", "/api/v1/ranked/resume"};
// The game under way is the first address's; the second plays another's
// game; the inputs' starts come from a third, so that they cannot use up the
// first's allowance.
const char* const kPeers[] = {"192.0.2.7", "192.0.2.8"};
const char* const kStarter = "192.0.2.9";

using Server = fuzzing::FuzzedService;

Server& TheServer() { return fuzzing::TheFuzzedService("ranked.sqlite"); }

HttpAnswer Send(Server& server, const char* route, const char* peer, std::string body) {
  HttpRequest request;
  request.Method = "POST";
  request.Target = route;
  request.Peer = peer;
  request.Headers.push_back({"Content-Type", "application/json"});
  request.Body = std::move(body);
  return server.service.Answer(request);
}

// A game under way for the inputs to play, from the first address: a new
// one once the last is over.
const std::string& GameUnderWay(Server& server) {
  static std::string game;
  if (!game.empty()) {
    const SqlValue id[] = {game};
    const auto rows = server.reader->Run("SELECT over FROM ranked_games WHERE game = $1", id);
    if (!rows.empty() && rows[0][0] == "0") return game;
  }
  const HttpAnswer answer = Send(server, kRoutes[0], kPeers[0], R"({"protocol":1,"level":5})");
  const auto at = answer.Body.find("\"game\":\"");
  game = at == std::string::npos ? std::string() : answer.Body.substr(at + 8, 32);
  return game;
}

// "@" in the body stands for the game under way, so that moves reach it.
std::string WithGame(std::string_view body, const std::string& game) {
  std::string out;
  for (const char c : body) out += c == '@' ? game : std::string(1, c);
  return out;
}

bool PlaysBack(Server& server, const std::string& game) {
  const SqlValue id[] = {game};
  const auto rows = server.reader->Run("SELECT events FROM ranked_games WHERE game = $1", id);
  if (rows.empty()) return true;
  const auto bytes = FromHex(rows[0][0]);
  if (!bytes) return false;
  const auto replay = ParseReplay(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
  return replay && !PlayBack(*replay).fault;
}

}  // namespace

// Input: one byte choosing the route (low bits) and the address (bit 2),
// then the body, where '@' stands for the id of a game under way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > kRankedBodyBytes) return 0;
  Server& server = TheServer();
  const char* route = kRoutes[data[0] % 3];
  const char* peer = data[0] % 3 == 0 ? kStarter : kPeers[(data[0] >> 2) & 1];
  const std::string game = GameUnderWay(server);
  const std::string body =
      WithGame(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), game);
  if (body.size() > kRankedBodyBytes) return 0;

  const HttpAnswer answer = Send(server, route, peer, body);
  const int s = answer.Status;
  Check(s == 200 || s == 201 || s == 400 || s == 403 || s == 404 || s == 409 || s == 429,
        "an answer of the protocol, never a failure");
  Check(answer.ContentType == "application/json; charset=utf-8", "JSON");
  Check(answer.Body.starts_with("{\"protocol\":1,") && answer.Body.ends_with("}\n"), "one protocol 1 object");
  const bool refused = s >= 400;
  Check(refused == (answer.Body.find("\"error\":\"") != std::string::npos), "an error exactly when refused");
  Check(!refused || answer.Body.find("\"message\":\"") != std::string::npos, "a refusal says why");
  Check(s != 201 || data[0] % 3 == 0, "only a start creates");
  if (s == 200) {
    const HttpAnswer again = Send(server, route, peer, body);
    Check(again.Status == 200 && again.Body == answer.Body, "the same request, the same answer");
  }
  Check(game.empty() || PlaysBack(server, game), "the game as kept plays back");
  return 0;
}
