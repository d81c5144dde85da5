// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace pomavert {

// What became of one request to the score server.
struct SendAnswer {
  bool answered = false;   // the server replied with an HTTP status, any status
  int status = 0;          // that status
  std::string location;    // its Location header, as sent (a redirect's target)
  std::string retryAfter;  // its Retry-After header, as sent
  std::string failure;     // why there was no answer, for the player
};

// The upload's HTTP client. It lives in a module of its own, opened on the
// first upload: the network library, and the nine libraries it brings, would
// otherwise all load before the window appears.
class ScoreSender {
 public:
  virtual ~ScoreSender() = default;
  // One POST, waited for up to `limit`, with the record's replay as its
  // body, or with no body when `replay` is empty. While it runs, events
  // other than user input are processed.
  virtual SendAnswer Send(const std::string& address, const std::string& replay, std::chrono::milliseconds limit) = 0;
};

// The module's file name, and the one function it exports, which makes a
// sender that the caller owns.
inline constexpr const char* kUploadModuleName = "pomavert-upload.so";
inline constexpr const char* kMakeScoreSenderName = "PomavertMakeScoreSender";
using MakeScoreSenderFunction = ScoreSender* (*)();

// A sender from the module at `module`; null, with the reason for the player
// in `problem`, when it cannot be opened or is not the upload module. A
// module once opened stays loaded.
std::unique_ptr<ScoreSender> OpenScoreSender(const std::filesystem::path& module, std::string* problem);

// A sender from the first place that holds the upload module (see
// ModulePlaces).
std::unique_ptr<ScoreSender> OpenScoreSender(std::string* problem);

}  // namespace pomavert
