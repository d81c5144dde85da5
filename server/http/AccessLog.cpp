// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/http/AccessLog.h"

#include <cstdio>
#include <ctime>

namespace pomavert::server {
namespace {

// Control characters never reach the log as they are: a line is a line.
std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Plain char may be signed. Without the cast, a UTF-8 byte such as 0xC3 would turn negative,
    // fall below 0x20 and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    // The double quote is escaped as well because AccessLogLine puts quotes around method and
    // target. A newline comes out as the four characters \x0A.
    if (byte < 0x20 || byte == 0x7F || c == '"') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

// Copies everything up to the first '?', then goes field by field, so
// "/a?name=x&address=y&level=2" becomes "/a?name=x&address=-&level=2".
std::string TargetWithoutAddress(std::string_view target) {
  const auto query = target.find('?');
  if (query == std::string_view::npos) return std::string(target);
  std::string out(target.substr(0, query + 1));
  std::string_view rest = target.substr(query + 1);
  bool first = true;
  while (true) {
    const auto amp = rest.find('&');
    const std::string_view field = rest.substr(0, amp);
    if (!first) out += '&';
    first = false;
    out += field.starts_with("address=") ? "address=-" : std::string(field);
    // Tested after the field is added, so the last field, which has no '&' behind it, is still
    // written.
    if (amp == std::string_view::npos) break;
    rest = rest.substr(amp + 1);
  }
  return out;
}

std::string AccessLogLine(const LoggedRequest& request) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
  char took[32];
  // Dividing by 1000.0 keeps the fraction: 1234 microseconds print as "1.23ms".
  std::snprintf(took, sizeof took, "%.2fms", request.Took.count() / 1000.0);
  return std::string(when) + " " + Printable(request.Client) + " \"" + Printable(request.Method) + " " +
         Printable(TargetWithoutAddress(request.Target)) + "\" " + std::to_string(request.Status) + " " +
         std::to_string(request.BodyBytes) + " " + took;
}

}  // namespace pomavert::server
