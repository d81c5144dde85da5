// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/GameState.h"

namespace pomavert::test {

// A score server of ranked play on 127.0.0.1, for the tests: it keeps each
// game's board with the game's own rules and deals exactly the seeds the
// rules draw (the seeds themselves follow from a counter, not from a secret),
// answers a repeated request as the first, and refuses what a real server
// refuses that the tests meet (an illegal move, a move out of turn, an
// unknown game). It can fall silent or stop listening half way.
class FakeRankedServer {
 public:
  FakeRankedServer();
  ~FakeRankedServer();

  std::string Address() const;  // "http://127.0.0.1:<port>"

  // From now on requests are read and recorded but never answered.
  void FallSilent() { silent_ = true; }
  // Requests from now on are answered again.
  void AnswerAgain() { silent_ = false; }
  // Every connection is dropped and nothing listens any more.
  void Stop();
  // Moves from now on are answered 200 with `body` instead of their seeds.
  void AnswerMovesWith(std::string body) { moveAnswer_ = std::move(body); }
  // Start answers wait this long (0: at once).
  void DelayStarts(int ms) { startDelayMs_ = ms; }

  struct Request {
    std::string path;
    std::string body;
  };
  const std::vector<Request>& Requests() const { return requests_; }
  // The requests to one path ("/api/v1/ranked/move").
  std::vector<std::string> BodiesTo(const std::string& path) const;

  struct Game {
    RulesState state;
    std::uint32_t dealt = 0;             // seeds dealt so far
    std::vector<std::uint32_t> seeds;    // every seed dealt, in draw order
    int next = 1;                        // the move expected next
    int resumes = 0;
    std::map<std::string, std::string> answered;  // request body -> answer body
  };
  // The games started, by id.
  const std::map<std::string, Game>& Games() const { return games_; }

 private:
  struct Reply {
    int status = 200;
    std::string body;
  };
  void Accept();
  void Read(class QTcpSocket* socket);
  Reply Answer(const Request& request);
  Reply StartGame(const QByteArray& body);
  std::variant<Game*, Reply> GameToPlay(const std::string& id, const std::string& raw);
  Reply PlayMove(const QByteArray& body, const std::string& raw);
  Reply ResumeGame(const QByteArray& body, const std::string& raw);

  std::map<QTcpSocket*, QByteArray> pending_;
  std::vector<Request> requests_;
  std::map<std::string, Game> games_;
  bool silent_ = false;
  std::string moveAnswer_;
  int startDelayMs_ = 0;
  int started_ = 0;
  std::unique_ptr<QTcpServer> server_;
};

}  // namespace pomavert::test
