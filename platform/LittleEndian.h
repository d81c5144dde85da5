// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace pomavert {

// Little-endian numbers in byte buffers, as the game's binary files hold them.
// Readers take the offset of the first byte; the caller checks the size.

inline std::uint32_t ReadU32LE(std::span<const std::uint8_t> b, std::size_t at) {
  // Each byte is widened to 32 unsigned bits before its shift; left as int, a top byte of 0x80 or
  // more would reach the sign bit. Bytes 78 56 34 12 give 0x12345678.
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
inline std::int16_t ReadI16LE(std::span<const std::uint8_t> b, std::size_t at) {
  // The narrowing cast restores the sign: bytes FE FF join to 65534, which becomes -2.
  return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
}
inline std::int32_t ReadI32LE(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(ReadU32LE(b, at));
}
inline double ReadDoubleLE(std::span<const std::uint8_t> b, std::size_t at) {
  // The low word comes first. The high word is widened to 64 bits before the shift, because
  // shifting a 32-bit value by 32 is undefined.
  const std::uint64_t bits = ReadU32LE(b, at) | static_cast<std::uint64_t>(ReadU32LE(b, at + 4)) << 32;
  double d;
  // Copying the bytes keeps the bit pattern; a cast would convert the integer's value instead.
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

inline void WriteU32LE(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}
inline void WriteI16LE(std::span<std::uint8_t> b, std::size_t at, std::int16_t v) {
  // Going through unsigned keeps the two's complement bits, so -2 becomes 0xFFFE and is stored as
  // FE FF.
  const auto u = static_cast<std::uint16_t>(v);
  b[at] = static_cast<std::uint8_t>(u);
  b[at + 1] = static_cast<std::uint8_t>(u >> 8);
}
inline void WriteI32LE(std::span<std::uint8_t> b, std::size_t at, std::int32_t v) {
  WriteU32LE(b, at, static_cast<std::uint32_t>(v));
}
inline void WriteDoubleLE(std::span<std::uint8_t> b, std::size_t at, double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof d);
  // The cast keeps the low 32 bits, and they go first to match ReadDoubleLE.
  WriteU32LE(b, at, static_cast<std::uint32_t>(bits));
  WriteU32LE(b, at + 4, static_cast<std::uint32_t>(bits >> 32));
}

}  // namespace pomavert
