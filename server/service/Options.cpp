// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/service/Options.h"

#include <charconv>
#include <algorithm>
#include <functional>

namespace pomavert::server {

namespace {

// Reads the command line into Options and writes the texts that describe it. One table,
// kNumberOptions, drives both sides: ReadValue finds an option's range and setter there, while the
// usage and the limits table take their words and defaults from the same rows. ReadOptions walks
// the arguments, passes each name with its value to ReadValue, and stops at the first one that is
// not good.
std::optional<long long> Number(const std::string& text, long long lowest, long long highest) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the whole text must have been
  // consumed: "5s" is refused, and so are a leading space or plus sign. A number too large for
  // long long comes back as an error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

// "HOST:PORT", "[V6]:PORT" or ":PORT" (loopback).
bool ReadListen(const std::string& text, Options& options) {
  // The last colon, because an IPv6 host has colons of its own: "[::1]:8080" gives host ::1 and
  // port 8080.
  const auto colon = text.rfind(':');
  if (colon == std::string::npos) return false;
  std::string host = text.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const auto port = Number(text.substr(colon + 1), 0, 65535);
  if (!port) return false;
  // Set only once the port has been accepted, so a refused value changes nothing. With ":8080" the
  // host keeps the value it had.
  if (!host.empty()) options.Host = host;
  options.Port = static_cast<int>(*port);
  return true;
}

// An option that takes a whole number in a range: how it is stored, read
// back (for its default), and described in the usage and the README.
struct NumberOption {
  const char* Name;
  const char* Value;  // what the number counts, in the usage; null for a plain count
  long long Lowest, Highest;
  // Called only with a number already found to lie within Lowest and Highest, so the casts to int
  // in the table lose nothing.
  std::function<void(Options&, long long)> Store;
  // Takes the options as an argument so that it can be given a fresh Options() to learn the
  // default.
  std::function<long long(const Options&)> Read;
  const char* What;
  const char* Past;  // what a client meets past the limit; null when nothing but the limit
  bool Limit;        // one of the limits on each client
};

// Widens to milliseconds on return: 5 becomes 5000 ms.
std::chrono::milliseconds Seconds(long long n) { return std::chrono::seconds(n); }
// Drops any part of a second: 1500 ms reads as 1.
long long InSeconds(std::chrono::milliseconds time) { return std::chrono::duration_cast<std::chrono::seconds>(time).count(); }
long long Count(std::size_t n) { return static_cast<long long>(n); }

// The order of the rows is the order in the usage and in the limits table. A new row is enough to
// have an option read, checked against its range and described.
const NumberOption kNumberOptions[] = {
    {"--threads", nullptr, 1, 1024, [](Options& o, long long n) { o.Threads = static_cast<int>(n); },
     [](const Options& o) -> long long { return o.Threads; }, "requests answered at once", nullptr, false},
    {"--uploads-per-minute", nullptr, 0, 1'000'000, [](Options& o, long long n) { o.UploadsPerMinute = static_cast<int>(n); },
     [](const Options& o) -> long long { return o.UploadsPerMinute; }, "uploads a client may make a minute, 0 for no limit", nullptr, false},
    {"--upload-burst", nullptr, 1, 1'000'000, [](Options& o, long long n) { o.UploadBurst = static_cast<int>(n); },
     [](const Options& o) -> long long { return o.UploadBurst; }, "uploads a client may make at once", nullptr, false},
    {"--head-timeout", "S", 1, 3600, [](Options& o, long long n) { o.Limits.HeadDeadline = Seconds(n); },
     [](const Options& o) { return InSeconds(o.Limits.HeadDeadline); }, "seconds for a whole request head, or an idle connection", nullptr, true},
    {"--body-timeout", "S", 1, 3600, [](Options& o, long long n) { o.Limits.BodyDeadline = Seconds(n); },
     [](const Options& o) { return InSeconds(o.Limits.BodyDeadline); }, "seconds for a request body once its head is in", nullptr, true},
    {"--write-timeout", "S", 1, 3600, [](Options& o, long long n) { o.Limits.WriteDeadline = Seconds(n); },
     [](const Options& o) { return InSeconds(o.Limits.WriteDeadline); }, "seconds for the client to take a whole answer", nullptr, true},
    {"--connections-per-address", "N", 1, 1'000'000, [](Options& o, long long n) { o.Limits.ConnectionsPerAddress = n; },
     [](const Options& o) { return Count(o.Limits.ConnectionsPerAddress); }, "connections open from one address", nullptr, true},
    {"--max-connections", "N", 1, 1'000'000, [](Options& o, long long n) { o.Limits.Connections = n; },
     [](const Options& o) { return Count(o.Limits.Connections); }, "connections open from everyone", nullptr, true},
    {"--max-request-line", "BYTES", 64, 1 << 20, [](Options& o, long long n) { o.Limits.RequestLineBytes = n; },
     [](const Options& o) { return Count(o.Limits.RequestLineBytes); }, "the address of a request", "longer: 414", true},
    {"--max-header-bytes", "BYTES", 64, 1 << 20, [](Options& o, long long n) { o.Limits.HeaderLineBytes = n; },
     [](const Options& o) { return Count(o.Limits.HeaderLineBytes); }, "one header line", "longer: 400", true},
    {"--max-headers", "N", 1, 10'000, [](Options& o, long long n) { o.Limits.Headers = n; },
     [](const Options& o) { return Count(o.Limits.Headers); }, "headers in a request", "more: 431", true},
    {"--max-head-bytes", "BYTES", 256, 1 << 24, [](Options& o, long long n) { o.Limits.HeadBytes = n; },
     [](const Options& o) { return Count(o.Limits.HeadBytes); }, "the request line and headers together", "more: 431", true},
    {"--max-body-bytes", "BYTES", 0, 1 << 30, [](Options& o, long long n) { o.Limits.BodyBytes = n; },
     [](const Options& o) { return Count(o.Limits.BodyBytes); }, "a request body", "more: 413", true},
};

std::string WithValue(const NumberOption& option) {
  return std::string(option.Name) + (option.Value ? std::string(" ") + option.Value : "");
}

// "  --head-timeout S             seconds for ... (default 5)"
std::string UsageLine(const NumberOption& option, std::size_t width) {
  // Options that are not limits show no value name here, as the first lines of the usage already
  // give it.
  std::string line = "  " + (option.Limit ? WithValue(option) : std::string(option.Name));
  // Pads to the column, but leaves at least one space when the name is too long for it.
  // "--connections-per-address N" with its indent takes 29 characters, so at width 31 it gets two.
  line.resize(std::max(line.size() + 1, width), ' ');
  // The default comes from a newly made Options, so the text follows the struct and no number is
  // repeated here.
  line += std::string(option.What) + " (default " + std::to_string(option.Read(Options())) +
          (option.Past ? std::string("; ") + option.Past : "") + ")\n";
  return line;
}

std::string MakeUsage() {
  std::string usage =
      "usage: pomavert-scores [--db sqlite:FILE | --db postgresql://...] [--listen HOST:PORT]\n"
      "                       [--threads N] [--uploads-per-minute N] [--upload-burst N] [LIMITS]\n"
      "  --db                  where the scores are kept (default " + std::string(kDefaultDatabase) + ")\n"
      "  --listen              address to listen on (default " + Options().Host + ":" + std::to_string(Options().Port) +
      "; port 0 picks one)\n";
  // The table is walked twice, so limits come under their own heading whatever their place in it.
  // Width 24 lines the descriptions up with the --db and --listen lines above.
  for (const NumberOption& option : kNumberOptions)
    if (!option.Limit) usage += UsageLine(option, 24);
  usage +=
      "  --check               check the options and the database connection, then exit\n"
      "  --require-replay      refuse uploads that bring no replay of a new game to play here\n"
      "  --trusted-proxy A/BITS  a reverse proxy whose X-Forwarded-For names the client (repeatable)\n"
      "  --metrics-from A/BITS   who may read /metrics (repeatable; default 127.0.0.0/8 and ::1)\n"
      "  pomavert-scores admin ...  the operator's tools (pomavert-scores admin --help)\n"
      "limits on each client:\n";
  for (const NumberOption& option : kNumberOptions)
    if (option.Limit) usage += UsageLine(option, 31);
  return usage;
}

// Reads the value of one option into `options`; false when it is not good.
bool ReadValue(const std::string& name, const std::string& value, Options& options, bool& known) {
  // Tells the caller which message to give: it stays true for a known option with a bad value and
  // turns false only when no name matched.
  known = true;
  if (name == "--db") {
    // Taken as it stands; nothing here looks at its form.
    options.Database = value;
    return true;
  }
  if (name == "--listen") return ReadListen(value, options);
  if (name == "--trusted-proxy" || name == "--metrics-from") {
    const auto range = AddressRange::Read(value);
    // Appended, so the option can be given several times. A range that cannot be read adds
    // nothing.
    if (range) (name == "--trusted-proxy" ? options.TrustedProxies : options.MetricsFrom).push_back(*range);
    return range.has_value();
  }
  for (const NumberOption& option : kNumberOptions) {
    if (name != option.Name) continue;
    const auto n = Number(value, option.Lowest, option.Highest);
    // A number out of range stores nothing: "--threads 0" is refused because the lowest is 1. When
    // an option is repeated, the later value replaces the earlier.
    if (n) option.Store(options, *n);
    return n.has_value();
  }
  known = false;
  return false;
}

}  // namespace

// Has to stay below kNumberOptions: objects in one source file are initialised in the order they
// are defined, and MakeUsage walks that table.
const std::string kUsage = MakeUsage();

std::string LimitsTable() {
  // A Markdown table of the limits alone, with the same defaults and words as the usage.
  std::string table = "| option | default | what it limits |\n|---|---|---|\n";
  for (const NumberOption& option : kNumberOptions)
    if (option.Limit)
      table += "| `" + WithValue(option) + "` | " + std::to_string(option.Read(Options())) + " | " + option.What +
               (option.Past ? std::string("; ") + option.Past : "") + " |\n";
  return table;
}

OptionsCheck ReadOptions(const std::vector<std::string>& arguments) {
  OptionsCheck check;
  // Filled apart from the result and copied into Accepted at the very end, so a request for help
  // or an error never hands over half-read options.
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--help" || name == "-h") {
      check.UsageAsked = true;
      return check;
    }
    // These two take no value, so they are handled before the test for a following argument;
    // otherwise --check as the last word would be refused.
    if (name == "--check" || name == "--require-replay") {
      (name == "--check" ? options.CheckOnly : options.RequireReplay) = true;
      continue;
    }
    // The last argument has nothing after it. "--threads" there gives "--threads needs a value",
    // while "scores" gives "unknown argument scores".
    if (i + 1 >= arguments.size()) {
      check.Error = name.starts_with("--") ? name + " needs a value" : "unknown argument " + name;
      return check;
    }
    // Moves past the value, so that the next round starts at the next option name.
    const std::string& value = arguments[++i];
    bool known = false;
    if (!ReadValue(name, value, options, known)) {
      check.Error = known ? "bad value for " + name + ": " + value : "unknown option " + name;
      return check;
    }
  }
  // Filled in after the loop because --metrics-from appends: set beforehand, the loopback ranges
  // would stay beside those the operator named. Both results are dereferenced unchecked, so these
  // literals must be ranges that AddressRange::Read accepts.
  if (options.MetricsFrom.empty())
    options.MetricsFrom = {*AddressRange::Read("127.0.0.0/8"), *AddressRange::Read("::1")};
  check.Accepted = options;
  return check;
}

}  // namespace pomavert::server
