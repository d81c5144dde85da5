// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace pomavert {

// The text without its trailing blanks and NUL characters.
std::string TrimTrailing(std::string_view text);

}  // namespace pomavert
