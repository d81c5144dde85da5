// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pomavert {

// "<h>h<m>m<s>s", for example 900 gives "0h15m0s".
std::string FormatPlayTime(std::int32_t seconds);

// The seconds of a playing time written as FormatPlayTime writes it (no
// leading zeros, minutes and seconds below 60); nothing for any other text.
std::optional<std::int32_t> ParsePlayTime(std::string_view text);

}  // namespace pomavert
