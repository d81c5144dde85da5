// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/LanguageChoice.h"
#include "common/Languages.h"

namespace pomavert {

// The languages the help page is written in besides English: every one the
// game speaks. The generator writes one page for each; the game opens the
// player's.
inline constexpr const auto& kHelpLanguages = kGameLanguages;

// "help.html" for English (an empty language), "help_de.html" for German.
inline std::string HelpFileName(std::string_view language) {
  return language.empty() ? std::string("help.html") : "help_" + std::string(language) + ".html";
}

// The help page for a player whose locale is named `locale` ("de_DE",
// "pt_PT", "zh_TW", as QLocale::name() gives it): the page of the language
// LanguageFor picks when `exists` finds it, otherwise the English page.
inline std::string ChooseHelpFile(std::string_view locale, const std::function<bool(const std::string&)>& exists) {
  const std::optional<std::string> language = LanguageFor(locale, kHelpLanguages);
  if (language && !language->empty())
    if (std::string name = HelpFileName(*language); exists(name)) return name;
  return HelpFileName({});
}

}  // namespace pomavert
