// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Http.h"
#include "game/GameState.h"
#include "game/ReplayRecorder.h"
#include "platform/Random.h"

namespace pomavert::test {

// The fields of a ranked play answer the tests look at.
struct RankedReply {
  Reply http;
  std::vector<std::uint32_t> seeds;
  bool over = false;
  int score = -1;
  int next = -1;
  std::string error, reason, game;
};

// Sends a ranked play request (`what` is start, move or resume) with the
// JSON body, from the address `from`.
RankedReply PostRanked(int port, const std::string& what, const std::string& body,
                       const std::string& from = "127.0.0.1");

// Fills the fields from the answer's status and body.
void ReadRankedFields(RankedReply& reply);

std::string MoveBody(const std::string& game, int move, Cell from, Cell to, std::uint32_t ms);

// The random source of a client: each reseed takes the next seed the
// server dealt; it counts any draw made with none waiting.
class ServedSeeds final : public RandomSource {
 public:
  void Add(const std::vector<std::uint32_t>& seeds) { waiting_.insert(waiting_.end(), seeds.begin(), seeds.end()); }
  void Reseed() override;
  double Next() override { return numbers_.NextUnit(); }
  std::uint32_t LastSeed() const override { return seed_; }
  std::size_t Waiting() const { return waiting_.size(); }
  int Missing() const { return missing_; }

 private:
  std::deque<std::uint32_t> waiting_;
  SeededNumbers numbers_;
  std::uint32_t seed_ = 0;
  int missing_ = 0;
};

// A player of ranked games, as the game plays one: each request's seeds go
// to its own copy of the game, played by the same turn functions, and its
// recording is the replay it uploads. Its moves are random legal ones,
// picked from `pickSeed`. `ports` are the servers it turns to, in turn.
class RankedPlayer {
 public:
  RankedPlayer(std::vector<int> ports, int level, std::uint64_t pickSeed);

  // False (with the reason in `failure`) when the server refused.
  bool Start();
  // One move to the server and played here; false when refused.
  bool PlayMove();
  bool Resume(std::uint32_t ms);
  // Moves until the game is over; false when a request failed.
  bool PlayToTheEnd();

  const RulesState& State() const { return state_; }
  const std::string& Game() const { return game_; }
  int Moves() const { return moves_; }
  std::uint32_t Ms() const { return ms_; }
  const std::vector<std::uint32_t>& SeedsServed() const { return served_; }
  const ServedSeeds& Seeds() const { return seeds_; }
  // The last request's body and its answer.
  const std::string& LastBody() const { return lastBody_; }
  const RankedReply& LastReply() const { return lastReply_; }
  // The servers to turn to from now on (one restarted elsewhere), or a
  // transport of the test's own (through a proxy).
  void UsePorts(std::vector<int> ports) { ports_ = std::move(ports); }
  using Transport = std::function<RankedReply(const std::string& what, const std::string& body)>;
  void SendThrough(Transport transport) { transport_ = std::move(transport); }
  // The replay the game uploads: a dealt game's, with its end shown `endMs` after the last move.
  std::string ReplayFile(std::uint32_t endMs = 600) const;
  Fields UploadFields(const std::string& name) const;
  std::string failure;

 private:
  RankedReply Send(const std::string& what, const std::string& body);
  bool Took(const RankedReply& reply, int status);

  std::vector<int> ports_;
  Transport transport_;
  std::size_t requests_ = 0;
  ServedSeeds seeds_;
  ReplayRecorder recorder_{seeds_};
  ClockSeededRandom picker_;
  RulesState state_;
  std::string game_;
  int moves_ = 0;
  std::uint32_t ms_ = 0;
  std::vector<std::uint32_t> served_;
  std::string lastBody_;
  RankedReply lastReply_;
};

}  // namespace pomavert::test
