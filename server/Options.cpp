// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/Options.h"

#include <charconv>

namespace pomavert::server {

// Reads the server's command line as pairs of an option name and its value, with help as the one
// option that stands alone. Each value is checked as it is met, and the first problem ends the
// reading with an error text. The settings gather in a local copy that is handed over only once
// all arguments have passed, so a failed or help run accepts none. The defaults named in this text
// are not taken from Options, so the two must be changed together.
const char* const kUsage =
    "usage: pomavert-scores [--db sqlite:FILE | --db postgresql://...] [--listen HOST:PORT]\n"
    "                       [--threads N] [--uploads-per-minute N] [--upload-burst N]\n"
    "  --db                  where the scores are kept (default sqlite:pomavert-scores.sqlite)\n"
    "  --listen              address to listen on (default 127.0.0.1:8080; port 0 picks one)\n"
    "  --threads             requests served at once (default 16)\n"
    "  --uploads-per-minute  uploads a client may make a minute, 0 for no limit (default 60)\n"
    "  --upload-burst        uploads a client may make at once (default 60)\n";

namespace {

// Accepts a decimal number only when it fills the whole text and lies within both limits, which
// are themselves allowed. Empty text, "16x", "+5" and values too large for int give nullopt.
std::optional<int> Number(const std::string& text, int lowest, int highest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

// "HOST:PORT", "[V6]:PORT" or ":PORT" (loopback).
bool ReadListen(const std::string& text, Options& options) {
  // The last colon separates the port, because an IPv6 host has colons of its own: "[::1]:8080"
  // splits into "[::1]" and "8080", and the brackets then come off to leave "::1".
  const auto colon = text.rfind(':');
  if (colon == std::string::npos) return false;
  std::string host = text.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  // The port is checked before either setting is written, so a refused text leaves the options as
  // they were.
  const auto port = Number(text.substr(colon + 1), 0, 65535);
  if (!port) return false;
  if (!host.empty()) options.Host = host;
  options.Port = *port;
  return true;
}

}  // namespace

OptionsCheck ReadOptions(const std::vector<std::string>& arguments) {
  OptionsCheck check;
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    // Help comes before the check for a value, since it takes none and may be the last argument.
    if (name == "--help" || name == "-h") {
      check.UsageAsked = true;
      return check;
    }
    if (i + 1 >= arguments.size()) {
      check.Error = name.starts_with("--") ? name + " needs a value" : "unknown argument " + name;
      return check;
    }
    // The next argument is taken as the value whatever it looks like, so "--threads --db" is
    // reported as a bad value for --threads.
    const std::string& value = arguments[++i];
    bool good = true;
    if (name == "--db") {
      options.Database = value;
    } else if (name == "--listen") {
      good = ReadListen(value, options);
    } else if (name == "--threads") {
      const auto n = Number(value, 1, 1024);
      good = n.has_value();
      if (good) options.Threads = *n;
    } else if (name == "--uploads-per-minute") {
      const auto n = Number(value, 0, 1'000'000);
      good = n.has_value();
      if (good) options.UploadsPerMinute = *n;
    } else if (name == "--upload-burst") {
      const auto n = Number(value, 1, 1'000'000);
      good = n.has_value();
      if (good) options.UploadBurst = *n;
    } else {
      check.Error = "unknown option " + name;
      return check;
    }
    if (!good) {
      check.Error = "bad value for " + name + ": " + value;
      return check;
    }
  }
  // Reached only when every pair was good. An option given twice keeps its later value.
  check.Accepted = options;
  return check;
}

}  // namespace pomavert::server
