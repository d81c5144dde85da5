// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/service/Options.h"

#include <charconv>
#include <functional>

namespace pomavert::server {

const char* const kUsage =
    "usage: pomavert-scores [--db sqlite:FILE | --db postgresql://...] [--listen HOST:PORT]\n"
    "                       [--threads N] [--uploads-per-minute N] [--upload-burst N] [LIMITS]\n"
    "  --db                  where the scores are kept (default sqlite:pomavert-scores.sqlite)\n"
    "  --listen              address to listen on (default 127.0.0.1:8080; port 0 picks one)\n"
    "  --threads             requests answered at once (default 16)\n"
    "  --uploads-per-minute  uploads a client may make a minute, 0 for no limit (default 60)\n"
    "  --upload-burst        uploads a client may make at once (default 60)\n"
    "  --check               check the options and the database connection, then exit\n"
    "  --require-replay      refuse uploads that bring no replay of a new game to play here\n"
    "  --trusted-proxy A/BITS  a reverse proxy whose X-Forwarded-For names the client (repeatable)\n"
    "  --metrics-from A/BITS   who may read /metrics (repeatable; default 127.0.0.0/8 and ::1)\n"
    "  pomavert-scores admin ...  the operator's tools (pomavert-scores admin --help)\n"
    "limits on each client:\n"
    "  --head-timeout S             seconds for a whole request head, or an idle connection (default 5)\n"
    "  --body-timeout S             seconds for a request body once its head is in (default 5)\n"
    "  --write-timeout S            seconds for the client to take a whole answer (default 10)\n"
    "  --connections-per-address N  connections open from one address (default 32)\n"
    "  --max-connections N          connections open from everyone (default 4096)\n"
    "  --max-request-line BYTES     the address of a request (default 8192; longer: 414)\n"
    "  --max-header-bytes BYTES     one header line (default 8192; longer: 400)\n"
    "  --max-headers N              headers in a request (default 64; more: 431)\n"
    "  --max-head-bytes BYTES       the request line and headers together (default 32768; more: 431)\n"
    "  --max-body-bytes BYTES       a request body (default 65536, a replay's largest; more: 413)\n";

namespace {

std::optional<long long> Number(const std::string& text, long long lowest, long long highest) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

// "HOST:PORT", "[V6]:PORT" or ":PORT" (loopback).
bool ReadListen(const std::string& text, Options& options) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos) return false;
  std::string host = text.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const auto port = Number(text.substr(colon + 1), 0, 65535);
  if (!port) return false;
  if (!host.empty()) options.Host = host;
  options.Port = static_cast<int>(*port);
  return true;
}

// An option that takes a whole number in a range and stores it.
struct NumberOption {
  const char* Name;
  long long Lowest, Highest;
  std::function<void(Options&, long long)> Store;
};

std::chrono::milliseconds Seconds(long long n) { return std::chrono::seconds(n); }

const NumberOption kNumberOptions[] = {
    {"--threads", 1, 1024, [](Options& o, long long n) { o.Threads = static_cast<int>(n); }},
    {"--uploads-per-minute", 0, 1'000'000, [](Options& o, long long n) { o.UploadsPerMinute = static_cast<int>(n); }},
    {"--upload-burst", 1, 1'000'000, [](Options& o, long long n) { o.UploadBurst = static_cast<int>(n); }},
    {"--head-timeout", 1, 3600, [](Options& o, long long n) { o.Limits.HeadDeadline = Seconds(n); }},
    {"--body-timeout", 1, 3600, [](Options& o, long long n) { o.Limits.BodyDeadline = Seconds(n); }},
    {"--write-timeout", 1, 3600, [](Options& o, long long n) { o.Limits.WriteDeadline = Seconds(n); }},
    {"--connections-per-address", 1, 1'000'000, [](Options& o, long long n) { o.Limits.ConnectionsPerAddress = n; }},
    {"--max-connections", 1, 1'000'000, [](Options& o, long long n) { o.Limits.Connections = n; }},
    {"--max-request-line", 64, 1 << 20, [](Options& o, long long n) { o.Limits.RequestLineBytes = n; }},
    {"--max-header-bytes", 64, 1 << 20, [](Options& o, long long n) { o.Limits.HeaderLineBytes = n; }},
    {"--max-headers", 1, 10'000, [](Options& o, long long n) { o.Limits.Headers = n; }},
    {"--max-head-bytes", 256, 1 << 24, [](Options& o, long long n) { o.Limits.HeadBytes = n; }},
    {"--max-body-bytes", 0, 1 << 30, [](Options& o, long long n) { o.Limits.BodyBytes = n; }},
};

// Reads the value of one option into `options`; false when it is not good.
bool ReadValue(const std::string& name, const std::string& value, Options& options, bool& known) {
  known = true;
  if (name == "--db") {
    options.Database = value;
    return true;
  }
  if (name == "--listen") return ReadListen(value, options);
  if (name == "--trusted-proxy" || name == "--metrics-from") {
    const auto range = AddressRange::Read(value);
    if (range) (name == "--trusted-proxy" ? options.TrustedProxies : options.MetricsFrom).push_back(*range);
    return range.has_value();
  }
  for (const NumberOption& option : kNumberOptions) {
    if (name != option.Name) continue;
    const auto n = Number(value, option.Lowest, option.Highest);
    if (n) option.Store(options, *n);
    return n.has_value();
  }
  known = false;
  return false;
}

}  // namespace

OptionsCheck ReadOptions(const std::vector<std::string>& arguments) {
  OptionsCheck check;
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--help" || name == "-h") {
      check.UsageAsked = true;
      return check;
    }
    if (name == "--check" || name == "--require-replay") {
      (name == "--check" ? options.CheckOnly : options.RequireReplay) = true;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      check.Error = name.starts_with("--") ? name + " needs a value" : "unknown argument " + name;
      return check;
    }
    const std::string& value = arguments[++i];
    bool known = false;
    if (!ReadValue(name, value, options, known)) {
      check.Error = known ? "bad value for " + name + ": " + value : "unknown option " + name;
      return check;
    }
  }
  if (options.MetricsFrom.empty())
    options.MetricsFrom = {*AddressRange::Read("127.0.0.0/8"), *AddressRange::Read("::1")};
  check.Accepted = options;
  return check;
}

}  // namespace pomavert::server
