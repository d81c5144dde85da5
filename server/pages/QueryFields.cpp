// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/pages/QueryFields.h"

#include "platform/FormEncoding.h"

namespace pomavert::server {

// Null means the field was not given; a field given without a value yields an empty string. The
// pointer is into Values and lasts no longer than they do.
const std::string* QueryFields::Find(std::string_view name) const {
  const auto found = Values.find(name);
  return found == Values.end() ? nullptr : &found->second;
}

namespace {

// A name as an answer may repeat it: only a plain word comes back.
std::string ShownName(const std::string& name) {
  const bool plain = !name.empty() && name.size() <= 32 &&
                     name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") ==
                         std::string::npos;
  return plain ? "\"" + name + "\"" : "with that name";
}

}  // namespace

QueryFields ReadQueryFields(std::string_view query) {
  QueryFields fields;
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    // Skips the gaps in "a=1&&b=2" and a trailing "&".
    if (pair.empty()) continue;
    const auto equals = pair.find('=');
    const auto name = FormDecode(pair.substr(0, equals));
    const auto value = FormDecode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
    if (!name || !value) {
      // Reading stops at the first fault and leaves the earlier fields in Values, so callers must
      // look at Error first.
      fields.Error = "the query is not properly form-encoded";
      return fields;
    }
    // Names are compared after decoding, so "level" and "l%65vel" are the same field given twice.
    if (!fields.Values.emplace(*name, *value).second) {
      fields.Error = "the field " + ShownName(*name) + " is given more than once";
      return fields;
    }
  }
  return fields;
}

}  // namespace pomavert::server
