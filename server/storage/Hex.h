// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pomavert::server {

// Bytes as lowercase hex, which both databases keep alike as text.
std::string Hex(std::string_view bytes);

// The bytes of lowercase hex; nothing when `hex` is of odd length or holds
// anything but 0-9 and a-f.
std::optional<std::string> FromHex(std::string_view hex);

}  // namespace pomavert::server
