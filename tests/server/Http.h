// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pomavert::test {

struct Reply {
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string retryAfter;
  std::string contentType;
};

// One request on a new connection to 127.0.0.1:port.
Reply Get(int port, const std::string& target);
Reply Post(int port, const std::string& target);  // no body, Content-Length: 0

// Sends the bytes as they are and returns the server's first answer (or
// whatever came within 10 seconds).
std::string RawExchange(int port, const std::string& request);

// The fields, already form-encoded, joined into "/pomavert/upload.asp?...".
using Fields = std::vector<std::pair<std::string, std::string>>;
std::string UploadTarget(const Fields& fields);

// The six fields of an upload as the game sends them, form-encoded.
Fields GameFields(const std::string& name = "Ann", int score = 100, int level = 1);

}  // namespace pomavert::test
