// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

namespace pomavert {

// The CRC-32 of zip and PNG, which a damaged or cut file fails.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace pomavert
