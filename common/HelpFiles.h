// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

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
// "pt_PT", "zh_TW", as QLocale::name() gives it): the page in that
// language when `exists` finds it, Brazilian Portuguese for any Portuguese,
// Simplified Chinese except for a reader of the traditional script;
// otherwise the English page.
inline std::string ChooseHelpFile(std::string_view locale, const std::function<bool(const std::string&)>& exists) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_-."));
  const bool traditional = locale.find("Hant") != std::string_view::npos || locale.ends_with("_TW") ||
                           locale.ends_with("_HK") || locale.ends_with("_MO");
  for (const std::string_view candidate : kHelpLanguages) {
    if (candidate.substr(0, candidate.find('_')) != language || (language == "zh" && traditional)) continue;
    if (const std::string name = HelpFileName(candidate); exists(name)) return name;
  }
  return HelpFileName({});
}

}  // namespace pomavert
