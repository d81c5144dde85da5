// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/storage/Hex.h"

namespace pomavert::server {
namespace {

// Writes bytes as two lowercase hex digits each and reads them back, high half first. HexDigit
// gives -1 for anything else, capitals included, and FromHex then refuses the whole text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    // Unsigned first, as a negative char would give a negative index into kDigits. Byte 3A becomes
    // "3" and "a".
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2) return std::nullopt;
  std::string bytes(hex.size() / 2, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = HexDigit(hex[2 * i]), low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "3a" gives 3 << 4 | 10, which is 58.
    bytes[i] = static_cast<char>(high << 4 | low);
  }
  return bytes;
}

}  // namespace pomavert::server
