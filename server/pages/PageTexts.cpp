// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/pages/PageTexts.h"

namespace pomavert::server {

// One pass over the text: a value put in is not searched for marks of its own, so a "{0}" inside
// it stays.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  filled.reserve(text.size() + 16);
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Any character but a fitting digit gives an index past the values, and the brace is copied as
    // it stands.
    const std::size_t index = at + 2 < text.size() && text[at] == '{' && text[at + 2] == '}'
                                  ? static_cast<std::size_t>(text[at + 1] - '0')
                                  : values.size();
    if (index < values.size()) {
      filled += values.begin()[index];
      at += 2;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

}  // namespace pomavert::server
