// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/http/ClientAddress.h"

#include "server/http/HttpExchange.h"

namespace pomavert::server {
namespace {

bool IsAddress(std::string_view text) { return AddressRange::Read(text).has_value() && text.find('/') == text.npos; }

}  // namespace

std::string ClientAddress(std::string_view peer, std::string_view forwardedFor,
                          const std::vector<AddressRange>& trustedProxies) {
  std::string_view client = peer;
  while (AnyContains(trustedProxies, client) && !forwardedFor.empty()) {
    const auto comma = forwardedFor.rfind(',');
    const std::string_view hop = WithoutBlanks(comma == forwardedFor.npos ? forwardedFor : forwardedFor.substr(comma + 1));
    forwardedFor = comma == forwardedFor.npos ? std::string_view() : forwardedFor.substr(0, comma);
    if (!IsAddress(hop)) break;  // garbage is not a client: the last proxy stands for it
    client = hop;
  }
  return std::string(client);
}

}  // namespace pomavert::server
