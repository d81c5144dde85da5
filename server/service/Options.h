// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/UploadProtocol.h"
#include "server/http/AddressRange.h"
#include "server/http/HttpExchange.h"
#include "server/storage/Sql.h"

namespace pomavert::server {

struct Options {
  std::string Database = kDefaultDatabase;
  std::string Host = "127.0.0.1";  // loopback unless told otherwise
  int Port = 8080;                  // 0 picks a free port
  int Threads = 16;                 // workers answering requests (the database calls wait there)
  int UploadsPerMinute = 60;        // per client; 0 for no limit
  int UploadBurst = 60;
  HttpLimits Limits{.BodyBytes = kMaxReplayBytes};  // the largest replay an upload may carry
  std::vector<AddressRange> TrustedProxies;  // may say who the client is, in X-Forwarded-For
  std::vector<AddressRange> MetricsFrom;     // may read /metrics; loopback when none is given
  bool RequireReplay = false;                // --require-replay: only uploads proven by their replay
  bool CheckOnly = false;                    // --check: read the options, reach the database, exit
};

struct OptionsCheck {
  std::optional<Options> Accepted;
  bool UsageAsked = false;  // --help
  std::string Error;        // for standard error, with the usage
};

OptionsCheck ReadOptions(const std::vector<std::string>& arguments);

// The usage, its defaults read from Options, for --help and bad options.
extern const std::string kUsage;
// The README's table of the limits on each client, in Markdown, from the
// same rows as the usage.
std::string LimitsTable();

}  // namespace pomavert::server
