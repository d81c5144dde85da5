// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pomavert {

// application/x-www-form-urlencoded for one value given as UTF-8: letters,
// digits and "*-._" stay, a blank becomes "+", every other byte "%XX".
std::string FormEncode(std::string_view utf8);

// The bytes of one form-encoded value: "+" is a blank and "%XX" the byte XX.
// Nothing when a "%" is not followed by two hexadecimal digits.
std::optional<std::string> FormDecode(std::string_view encoded);

}  // namespace pomavert
