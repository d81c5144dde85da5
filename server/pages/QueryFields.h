// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pomavert::server {

// The fields of a query string, names and values form-decoded (values are
// bytes: the caller decides how to read them as text).
struct QueryFields {
  std::map<std::string, std::string, std::less<>> Values;
  std::string Error;  // why the query could not be read; empty when it was

  const std::string* Find(std::string_view name) const;
};

// Reads "name=value&name=value". A field given twice, or a value that is not
// properly form-encoded, makes the whole query unreadable.
QueryFields ReadQueryFields(std::string_view query);

}  // namespace pomavert::server
