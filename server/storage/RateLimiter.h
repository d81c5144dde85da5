// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pomavert::server {

// Uploads a client may make: a burst of `burst` at once (the game sends up to
// 48 entries in one go), then `perMinute` a minute. Zero per minute lets
// everything through.
class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  RateLimiter(int perMinute, int burst);

  // True when the client may upload now; takes one upload from its allowance.
  bool Allow(const std::string& client, Clock::time_point now = Clock::now());

 private:
  struct Allowance {
    double tokens;
    Clock::time_point updated;
  };
  void ForgetIdleClients(Clock::time_point now);

  double perSecond_;
  double burst_;
  std::mutex lock_;
  std::unordered_map<std::string, Allowance> clients_;
};

}  // namespace pomavert::server
