// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/http/AddressRange.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstring>

namespace pomavert::server {
namespace {

// The address as 16 bytes, v4 mapped into v6; nothing when it is not one.
std::optional<std::array<std::uint8_t, 16>> Bytes(std::string_view text, bool& v4) {
  // inet_pton wants a string that ends in a null, which a view does not promise.
  const std::string address(text);
  std::array<std::uint8_t, 16> bytes{};
  in_addr four{};
  if (inet_pton(AF_INET, address.c_str(), &four) == 1) {
    // The prefix ::ffff makes a v4 address equal, byte for byte, to its v6 spelling, so Contains
    // needs only one comparison.
    bytes[10] = bytes[11] = 0xFF;
    std::memcpy(bytes.data() + 12, &four, 4);
    v4 = true;
    return bytes;
  }
  in6_addr six{};
  if (inet_pton(AF_INET6, address.c_str(), &six) != 1) return std::nullopt;
  std::memcpy(bytes.data(), &six, 16);
  v4 = false;
  return bytes;
}

}  // namespace

std::optional<AddressRange> AddressRange::Read(std::string_view text) {
  const auto slash = text.find('/');
  bool v4 = false;
  const auto bytes = Bytes(text.substr(0, slash), v4);
  if (!bytes) return std::nullopt;
  const int widest = v4 ? 32 : 128;
  int bits = widest;
  if (slash != std::string_view::npos) {
    const std::string_view digits = text.substr(slash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits);
    // The whole rest must be a number: "/", "/8x" and "/-1" are refused, as is "/33" after a v4
    // address.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || bits < 0 || bits > widest)
      return std::nullopt;
  }
  AddressRange range;
  range.bytes_ = *bytes;
  range.bits_ = v4 ? bits + 96 : bits;
  return range;
}

// Text that does not parse as an address is in no range, not even one of 0 bits.
bool AddressRange::Contains(std::string_view address) const {
  bool v4 = false;
  const auto bytes = Bytes(address, v4);
  if (!bytes) return false;
  for (int bit = 0; bit < bits_; ++bit) {
    const std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> (bit % 8));
    if (((*bytes)[bit / 8] & mask) != (bytes_[bit / 8] & mask)) return false;
  }
  return true;
}

bool AnyContains(const std::vector<AddressRange>& ranges, std::string_view address) {
  for (const AddressRange& range : ranges)
    if (range.Contains(address)) return true;
  return false;
}

}  // namespace pomavert::server
