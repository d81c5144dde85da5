// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/http/AddressRange.h"

namespace pomavert::server {

// The address a request comes from. From a trusted proxy, it is the
// right-most hop of X-Forwarded-For that is not itself a trusted proxy
// (hops further left were written by the client and prove nothing); from
// anyone else the header is ignored. `forwardedFor` is every
// X-Forwarded-For header of the request, joined by commas.
std::string ClientAddress(std::string_view peer, std::string_view forwardedFor,
                          const std::vector<AddressRange>& trustedProxies);

}  // namespace pomavert::server
