// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "scores/RankedTransport.h"

namespace pomavert {

// One answer of ranked play, read strictly: `ok` only when every field the
// request expects is there, of its type and in its range, and agrees with
// what was asked. Anything else (an error answer, text that is not the
// protocol's, a game or number other than the one asked about) is a
// failure with its reason, never a guess.
struct RankedAnswer {
  bool ok = false;
  std::string game;  // 32 lowercase hexadecimal digits
  int next = 0;      // the number of the move the server expects next
  std::vector<std::uint32_t> seeds;  // in draw order
  bool over = false;
  int score = 0;
  std::string failure;  // why not ok (English, for the log); the server's error code when it sent one
};

inline constexpr int kRankedProtocol = 1;
inline constexpr std::chrono::milliseconds kRankedTimeLimit{3000};
// More seeds than a move can draw, whatever arrives after it.
inline constexpr std::size_t kMaxDealtSeeds = 128;

// The answer to a start for `level`: 201 with a new game.
RankedAnswer ReadStartAnswer(int status, std::string_view body, int level);
// The answer to move `number` (counter "move") or resume `number` (counter
// "resume") of `game`: 200, for that game and that number. After a move the
// server expects the one after it.
RankedAnswer ReadDealAnswer(int status, std::string_view body, std::string_view game, std::string_view counter,
                            int number);

// The three requests' bodies, as the server reads them.
std::string StartBody(int level);
std::string MoveBody(std::string_view game, int number, Cell from, Cell to, std::uint32_t ms);
std::string ResumeBody(std::string_view game, int number, std::uint32_t ms);

// Ranked play's three requests to the installation's score server, each
// answered within the time limit or failed. An answer lost on the way
// (no status came back) of a move or a resume is asked for once more with
// the same body: the server answers a repeated request as the first. A
// start is never repeated, as it would open a second game.
class RankedClient {
 public:
  using Done = std::function<void(RankedAnswer)>;

  // `scoreServer` as pomavert.ini gives it; an unusable one fails every request.
  RankedClient(std::unique_ptr<RankedTransport> transport, std::string_view scoreServer,
               std::chrono::milliseconds limit = kRankedTimeLimit);

  // `done` runs once, from the event loop, never inside the call.
  void Start(int level, Done done);
  void Move(const std::string& game, int number, Cell from, Cell to, std::uint32_t ms, Done done);
  void Resume(const std::string& game, int number, std::uint32_t ms, Done done);

 private:
  using Reader = std::function<RankedAnswer(int status, std::string_view body)>;
  void Post(std::string_view path, std::string body, bool retryLost, Reader read, Done done);
  void FailLater(std::string why, Done done);

  std::unique_ptr<RankedTransport> transport_;
  std::string server_;
  std::chrono::milliseconds limit_;
  QObject context_;  // ends the failures still queued when the client goes
};

}  // namespace pomavert
