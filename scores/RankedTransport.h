// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace pomavert {

// What came back for one request of ranked play.
struct PostReply {
  bool answered = false;  // the server replied with an HTTP status and a whole body
  int status = 0;
  std::string body;
  std::string failure;    // why there was no answer (English, for the log)
};

// The largest answer read; anything longer is no answer of ranked play.
inline constexpr std::size_t kMaxRankedAnswerBytes = 16 * 1024;

// The HTTP side of ranked play. Unlike the upload it never waits: the turn
// goes on drawing while a request is out, and the answer comes back through
// the event loop.
class RankedTransport {
 public:
  virtual ~RankedTransport() = default;
  // POSTs `body` as application/json to `address`. `done` runs exactly
  // once, later and never inside Post, from the event loop: with the
  // answer, or unanswered when none came whole within `limit`, the
  // connection broke or the answer was too long. Redirects are not
  // followed. A transport destroyed with requests out drops them and
  // calls no `done`.
  virtual void Post(const std::string& address, const std::string& body, std::chrono::milliseconds limit,
                    std::function<void(PostReply)> done) = 0;
};

// The function the upload module exports for ranked play; the caller owns
// what it makes.
inline constexpr const char* kMakeRankedTransportName = "PomavertMakeRankedTransport";
using MakeRankedTransportFunction = RankedTransport* (*)();

// A transport from the upload module, which carries the network library;
// null, with the reason (English, for the log) in `problem`, when it
// cannot be opened.
std::unique_ptr<RankedTransport> OpenRankedTransport(std::string* problem);

}  // namespace pomavert
