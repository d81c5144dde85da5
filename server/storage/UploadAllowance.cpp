// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/storage/UploadAllowance.h"

#include <algorithm>
#include <chrono>

namespace pomavert::server {

// Charges each upload to the client's allowance in the store, at a per-minute rate turned into
// seconds (30 becomes 0.5), with a burst of at least one.
DatabaseAllowance::DatabaseAllowance(ScoreStore& store, int perMinute, int burst)
    : store_(store), perSecond_(perMinute / 60.0), burst_(std::max(burst, 1)) {}

bool DatabaseAllowance::Allow(const std::string& client) {
  // A rate of zero or less means no limit.
  if (perSecond_ <= 0) return true;
  // Wall-clock time, since servers sharing the allowance need a common epoch.
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  try {
    return store_.TakeAllowance(client, perSecond_, burst_, now);
  } catch (const StoreError&) {
    return true;
  }
}

}  // namespace pomavert::server
