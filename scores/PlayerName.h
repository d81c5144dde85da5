// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "scores/TopRecord.h"

namespace pomavert {

// A name holds at most 20 characters as a person counts them: an emoji, or a
// letter with a combining accent, is one.
inline constexpr int kNameCharacters = static_cast<int>(kEntryNameLength);

int CountCharacters(const QString& text);
// The first `count` characters of the text, as a person counts them.
QString FirstCharacters(const QString& text, int count);

// The name spelt as closely as Windows-1252 allows, in UTF-8: letters it has
// stay, accents it lacks are dropped ("Ł" gives "L", "ő" gives "o"), Greek
// and Cyrillic letters are written in Latin letters, and what has no Latin
// spelling (Chinese, Japanese) becomes '?'. Older copies of the game read
// this spelling from the high score file.
std::string ClosestCp1252Spelling(std::string_view utf8);

}  // namespace pomavert
