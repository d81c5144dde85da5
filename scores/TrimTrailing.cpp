// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "scores/TrimTrailing.h"

namespace pomavert {

std::string TrimTrailing(std::string_view text) {
  const auto last = text.find_last_not_of(std::string_view(" \0", 2));
  return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

}  // namespace pomavert
