// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace pomavert::art {

// The help page's words in one language: the rules, levels, scoring and
// controls as HTML, with the game's own words for its buttons.
struct HelpText {
  const char* Language;  // as in kHelpLanguages: "de", "pt_BR"
  const char* Tag;       // the page's lang: "de", "pt-BR"
  const char* Help;      // the title's word for help
  const char* Body;
};

// The page's words in `language`; nothing for a language it is not written in.
const HelpText* TranslatedHelp(std::string_view language);

extern const HelpText kGermanHelp, kFrenchHelp, kSpanishHelp, kItalianHelp, kBrazilianPortugueseHelp, kPolishHelp,
    kRussianHelp, kUkrainianHelp, kSimplifiedChineseHelp, kJapaneseHelp;

}  // namespace pomavert::art
