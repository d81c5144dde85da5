// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/LittleEndian.h"

namespace pomavert {
namespace {

// Checks reading and writing of little-endian numbers in a byte vector, at offsets that need not
// be aligned. Reads are held to known bytes, and writes both to the exact bytes and to the
// matching reads.
TEST(LittleEndian, ReadsAtAnOffset) {
  const std::vector<std::uint8_t> b = {0xAA, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x00, 0x80};
  EXPECT_EQ(ReadI16LE(b, 1), -2);
  EXPECT_EQ(ReadI16LE(b, 3), 0x5678);
  EXPECT_EQ(ReadI32LE(b, 3), 0x12345678);
  // Bytes 34 12 00 80 give 0x80001234, and the last of them is the last in the vector.
  EXPECT_EQ(ReadU32LE(b, 5), 0x80001234u);
  EXPECT_EQ(ReadI32LE(b, 5), static_cast<std::int32_t>(0x80001234u));
}

TEST(LittleEndian, WritesWhatItReads) {
  // The writes fill bytes 1 to 14, so the filler left at 0 and 15 shows that none spills over.
  std::vector<std::uint8_t> b(16, 0xCC);
  WriteI16LE(b, 1, -32768);
  WriteI32LE(b, 3, -2);
  WriteDoubleLE(b, 7, 36526.5);
  EXPECT_EQ(b, (std::vector<std::uint8_t>{0xCC, 0x00, 0x80, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00,
                                          0xD0, 0xD5, 0xE1, 0x40, 0xCC}));
  EXPECT_EQ(ReadI16LE(b, 1), -32768);
  EXPECT_EQ(ReadI32LE(b, 3), -2);
  EXPECT_EQ(ReadDoubleLE(b, 7), 36526.5);
  WriteU32LE(b, 0, 0xDEADBEEF);
  EXPECT_EQ(ReadU32LE(b, 0), 0xDEADBEEFu);
  EXPECT_EQ(b[0], 0xEF);
}

}  // namespace
}  // namespace pomavert
