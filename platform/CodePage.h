// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace pomavert {

// The game keeps text as UTF-8 and stores it in files as Windows-1252.
// A character that Windows-1252 lacks becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);

// True when the bytes are well-formed UTF-8: no overlong forms, no
// surrogates, nothing past U+10FFFF, no cut sequence.
bool IsValidUtf8(std::string_view bytes);

}  // namespace pomavert
