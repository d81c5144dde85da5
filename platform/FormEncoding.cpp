// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FormEncoding.h"

namespace pomavert {
namespace {

// Encodes and decodes one form value byte by byte, without checking that the bytes are UTF-8.
// Encoding writes upper-case hexadecimal digits, while decoding takes either case. Decoding gives
// up on the first bad escape and returns no partial text.
bool StaysAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
         c == '-' || c == '.' || c == '_';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string FormEncode(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The worst case is three characters for each byte.
  out.reserve(utf8.size() * 3);
  for (const char ch : utf8) {
    // Unsigned, so that c >> 4 stays within 0..15 for bytes from 0x80 up: 0xE9 becomes "%E9".
    const auto c = static_cast<unsigned char>(ch);
    if (StaysAsIs(c)) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::optional<std::string> FormDecode(std::string_view encoded) {
  std::string out;
  out.reserve(encoded.size());
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const char c = encoded[i];
    if (c == '+') {
      out += ' ';
    } else if (c != '%') {
      out += c;
    } else {
      // Both digits must lie inside the text: "%4" is refused, while "%41" gives 4 * 16 + 1 = 65,
      // 'A'.
      if (i + 2 >= encoded.size()) return std::nullopt;
      const int high = HexDigit(encoded[i + 1]);
      const int low = HexDigit(encoded[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return out;
}

}  // namespace pomavert
