// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "server/storage/RateLimiter.h"
#include "server/storage/ScoreStore.h"

namespace pomavert::server {

// Whether a client may upload now; each yes takes one upload from its
// allowance.
class UploadAllowance {
 public:
  virtual ~UploadAllowance() = default;
  virtual bool Allow(const std::string& client) = 0;
};

// Kept in this process: for a server alone on its SQLite file.
class MemoryAllowance : public UploadAllowance {
 public:
  MemoryAllowance(int perMinute, int burst) : limiter_(perMinute, burst) {}
  bool Allow(const std::string& client) override { return limiter_.Allow(client); }

 private:
  RateLimiter limiter_;
};

// Kept in the database: every server on one PostgreSQL takes from the same
// allowance, so adding servers does not multiply it. When the database
// cannot answer, the upload could not be stored either; it is let through
// to meet the same error there.
class DatabaseAllowance : public UploadAllowance {
 public:
  DatabaseAllowance(ScoreStore& store, int perMinute, int burst);
  bool Allow(const std::string& client) override;

 private:
  ScoreStore& store_;
  double perSecond_, burst_;
};

}  // namespace pomavert::server
