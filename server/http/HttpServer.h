// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "server/http/HttpExchange.h"

namespace pomavert::server {

// What the server does with the requests it has read.
class HttpRoutes {
 public:
  virtual ~HttpRoutes() = default;
  // The largest body this request may carry, judged from its head; a head
  // that announces more is answered 413 before any of the body is read.
  virtual std::size_t BodyLimit(const HttpRequest& head) const = 0;
  // Work prepared from a request on the network thread, to finish on a
  // worker: it may wait on the database; no connection waits for it but its
  // own.
  using Work = std::function<HttpAnswer()>;
  // What becomes of a request: answered at once on the network thread
  // (a page kept in memory, a 304), sparing it the trip to a worker and
  // back, or handed to a worker as work. Never blocks.
  using Handling = std::variant<HttpAnswer, Work>;
  virtual Handling Take(HttpRequest request) = 0;
  // The server refuses a request itself, without reaching the routes (its
  // head broke a limit or was not HTTP); `head` holds what could be read
  // and the answer may still gain headers.
  virtual void Refused(const HttpRequest& head, HttpAnswer& answer) = 0;
  // A connection was turned away or cut: over the per-address or total
  // count, or past a deadline.
  // True for a peer that speaks for many clients (a trusted proxy): the
  // per-address connection cap does not apply to it.
  virtual bool Uncapped(const std::string& peer) const = 0;
  enum class Cut { OverAddressLimit, OverTotalLimit, HeadDeadline, BodyDeadline, WriteDeadline };
  virtual void ConnectionCut(Cut why) = 0;
  virtual void ConnectionsOpen(std::size_t count) = 0;
};

// An event-driven HTTP/1.1 server: a small number of threads wait on every
// connection at once, so a client that sends or reads slowly holds nothing
// but its own connection and its few kilobytes. Requests are answered on a
// separate pool of workers.
class HttpServer {
 public:
  HttpServer(HttpRoutes& routes, const HttpLimits& limits, int workers);
  ~HttpServer();

  // Binds to host:port (0: any free port) and returns the port. Throws
  // std::runtime_error when it cannot.
  int Listen(const std::string& host, int port);
  // Serves until Stop(); the requests in flight are answered first.
  void Run();
  // May be called from any thread.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pomavert::server
