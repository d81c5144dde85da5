// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace pomavert::art {

// Numbers written into a file image byte by byte. Bitmaps and waves keep the
// least significant byte first, MIDI files the most significant first. Bytes
// is any byte container with push_back: a QByteArray or a vector of bytes.

template <typename Bytes>
void PutLittleEndian(Bytes& out, std::uint32_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i)
    out.push_back(static_cast<typename Bytes::value_type>((value >> (8 * i)) & 0xFF));
}

template <typename Bytes>
void PutBigEndian(Bytes& out, std::uint32_t value, int byteCount) {
  for (int i = byteCount - 1; i >= 0; --i)
    out.push_back(static_cast<typename Bytes::value_type>((value >> (8 * i)) & 0xFF));
}

}  // namespace pomavert::art
