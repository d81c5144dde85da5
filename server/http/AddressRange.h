// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomavert::server {

// A block of IPv4 or IPv6 addresses, "ADDRESS/BITS" (or one ADDRESS). A v4
// address written as v6 ("::ffff:192.0.2.1") is the v4 address.
class AddressRange {
 public:
  static std::optional<AddressRange> Read(std::string_view text);
  bool Contains(std::string_view address) const;

 private:
  std::array<std::uint8_t, 16> bytes_{};  // v4 as v4-mapped v6
  int bits_ = 128;
};

// True when any range holds the address.
bool AnyContains(const std::vector<AddressRange>& ranges, std::string_view address);

}  // namespace pomavert::server
