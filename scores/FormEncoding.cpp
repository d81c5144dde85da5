/*
 * Turns UTF-8 text into form-encoded text and cuts trailing spaces and NULs from text; neither
 * function calls the other.
 */
#include <string>

#include "scores/Upload.h"

namespace pomavert {
namespace {

bool StaysAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
         c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string FormEncode(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(utf8.size() * 3);
  for (const char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    if (StaysAsIs(c)) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High digit first: byte 0xC3 becomes %C3. The unsigned cast keeps this index within 0 to
      // 15.
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string TrimTrailing(std::string_view text) {
  // The explicit length 2 keeps the NUL in the set.
  const auto last = text.find_last_not_of(std::string_view(" \0", 2));
  return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

}  // namespace pomavert
