// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <httplib.h>

#include "server/RateLimiter.h"
#include "server/ScoreStore.h"

namespace pomavert::server {

// How long a client may take, and how much it may send.
struct ServiceLimits {
  int ReadTimeoutSeconds = 5;
  int KeepAliveSeconds = 2;
  std::size_t BodyBytes = 1024;  // the game sends no body at all
};

// Sets up the routes of the score server on `http`:
//   POST /pomavert/upload.asp       one high score from the game
//   GET  /pomavert/toplist.asp      the online list page
//   GET  /api/v1/scores             the same list as JSON
//   GET  /healthz                   200 while the store answers
// and one access log line per request on standard output.
void ServeScores(httplib::Server& http, ScoreStore& store, RateLimiter& uploads, const ServiceLimits& limits);

}  // namespace pomavert::server
