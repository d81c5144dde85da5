// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/storage/RateLimiter.h"

#include <algorithm>

namespace pomavert::server {
namespace {

// Past this many clients remembered, those whose allowance is full again
// are forgotten, so the table cannot grow without end.
constexpr std::size_t kRememberedClients = 100'000;

}  // namespace

RateLimiter::RateLimiter(int perMinute, int burst) : perSecond_(perMinute / 60.0), burst_(std::max(burst, 1)) {}

bool RateLimiter::Allow(const std::string& client, Clock::time_point now) {
  if (perSecond_ <= 0) return true;
  std::lock_guard<std::mutex> guard(lock_);
  if (clients_.size() >= kRememberedClients) ForgetIdleClients(now);
  auto [entry, added] = clients_.try_emplace(client, Allowance{burst_, now});
  Allowance& allowance = entry->second;
  const double seconds = std::chrono::duration<double>(now - allowance.updated).count();
  allowance.tokens = std::min(burst_, allowance.tokens + std::max(seconds, 0.0) * perSecond_);
  allowance.updated = now;
  if (allowance.tokens < 1) return false;
  allowance.tokens -= 1;
  return true;
}

void RateLimiter::ForgetIdleClients(Clock::time_point now) {
  std::erase_if(clients_, [&](const auto& entry) {
    const double seconds = std::chrono::duration<double>(now - entry.second.updated).count();
    return entry.second.tokens + seconds * perSecond_ >= burst_;
  });
}

}  // namespace pomavert::server
