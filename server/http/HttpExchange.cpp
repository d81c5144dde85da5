// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/http/HttpExchange.h"

#include <algorithm>
#include <cctype>

namespace pomavert::server {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has. The
  // casts are there because std::tolower is undefined for negative values other than EOF.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// The result points into the caller's text and lasts no longer than that; text of blanks alone
// gives an empty view.
std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string_view HttpRequest::Path() const {
  const std::string_view target = Target;
  // Without a '?', find returns npos and substr keeps the whole target. The view points into
  // Target.
  return target.substr(0, target.find('?'));
}

std::string_view HttpRequest::Query() const {
  const std::string_view target = Target;
  const auto mark = target.find('?');
  return mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
}

std::string_view HttpRequest::Header(std::string_view name) const {
  for (const HttpHeader& header : Headers)
    if (SameName(header.Name, name)) return header.Value;
  return {};
}

std::string HttpRequest::JoinedHeader(std::string_view name) const {
  std::string joined;
  for (const HttpHeader& header : Headers) {
    if (!SameName(header.Name, name)) continue;
    // Values keep the order of the headers, which ClientAddress relies on when it takes hops from
    // the right.
    if (!joined.empty()) joined += ", ";
    joined += header.Value;
  }
  return joined;
}

}  // namespace pomavert::server
