// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace pomavert::server {

// The request target as the log keeps it: the value of an "address" field,
// the player's own address, is replaced by "-".
std::string TargetWithoutAddress(std::string_view target);

struct LoggedRequest {
  std::string_view Client, Method, Target;
  int Status = 0;
  std::size_t BodyBytes = 0;
  std::chrono::microseconds Took{0};
};

// One access log line: UTC time, client, "method target", status, bytes of
// the answer's body, milliseconds taken. No newline.
std::string AccessLogLine(const LoggedRequest& request);

}  // namespace pomavert::server
