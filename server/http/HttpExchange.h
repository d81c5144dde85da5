// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pomavert::server {

// What a client may take and send before the server gives up on it. Each
// limit keeps one slow or greedy client from holding what others need.
struct HttpLimits {
  // The whole request head (and an idle keep-alive connection's next one)
  // must be in within this time, however slowly the bytes trickle.
  std::chrono::milliseconds HeadDeadline{5000};
  // The body, once its head is in, and then the whole answer going out.
  std::chrono::milliseconds BodyDeadline{5000};
  std::chrono::milliseconds WriteDeadline{10000};
  std::size_t ConnectionsPerAddress = 32;
  std::size_t Connections = 4096;   // from everyone; the file limit is raised to fit
  std::size_t RequestLineBytes = 8192;
  std::size_t HeaderLineBytes = 8192;
  std::size_t HeadBytes = 32 * 1024;  // request line and every header together
  std::size_t Headers = 64;
  std::size_t BodyBytes = std::numeric_limits<std::size_t>::max();  // over all routes; each takes its BodyLimit
};

struct HttpHeader {
  std::string Name, Value;
};

// A request as the routes see it: the head, and the body once read.
struct HttpRequest {
  std::string Method;
  std::string Target;  // path and query as sent
  std::string Peer;    // the address the connection came from
  std::vector<HttpHeader> Headers;
  std::string Body;
  // When the whole request was in: its answer's time counts from here,
  // the wait for a worker included.
  std::chrono::steady_clock::time_point Received;

  std::string_view Path() const;
  std::string_view Query() const;  // after '?', empty when there is none
  // The value of the first header of that name (any case), empty when absent.
  std::string_view Header(std::string_view name) const;
  // The values of every header of that name, in order, joined by ", ".
  std::string JoinedHeader(std::string_view name) const;
};

// A piece of a header value without the spaces and tabs around it, as the
// lists inside headers (X-Forwarded-For, Accept-Language) allow them.
std::string_view WithoutBlanks(std::string_view text);

struct HttpAnswer {
  int Status = 200;
  std::string ContentType = "text/plain; charset=utf-8";
  std::string Body;
  std::vector<HttpHeader> Headers;
  bool HeadOnly = false;  // the body's length is announced, the body not sent

  void Set(std::string name, std::string value) { Headers.push_back({std::move(name), std::move(value)}); }
};

}  // namespace pomavert::server
