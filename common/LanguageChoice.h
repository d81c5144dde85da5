// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Languages.h"

namespace pomavert {

// The one rule by which the game, its help page and the score server's pages
// pick a language for a reader, without Qt so that the server shares it.
//
// `locale` is one wanted language however it is written: "de_AT" as a locale
// name, "de-AT" as a browser or Qt's uiLanguages() write it, "pt_PT.UTF-8" as
// LANG holds it, "zh_Hans_CN", "C". The answer is the language of
// `languages` (as the translations are named: "de", "pt_BR", "zh_CN") that
// such a reader reads, "" for English, or nothing when the locale names a
// language neither English nor among them, so that the caller tries the
// reader's next choice.
// - A language named exactly ("pt_BR", "en_XA") is that language.
// - English, "C" and "POSIX" are English.
// - Any other region of a language is the language ("de_AT" German, "pt" and
//   "pt_PT" Brazilian Portuguese, there being only the one Portuguese).
// - Chinese is only the simplified script: "zh", "zh_SG", "zh_Hans" are it,
//   while Taiwan, Hong Kong, Macau and "Hant" ask for the traditional script,
//   which no translation is written in.
inline std::optional<std::string> LanguageFor(std::string_view locale,
                                              std::span<const std::string_view> languages = kGameLanguages) {
  std::string name(locale.substr(0, locale.find_first_of(".@")));
  for (char& c : name) {
    if (c == '-') c = '_';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.erase(0, 1);
  if (name.empty()) return std::nullopt;
  const auto lower = [](std::string_view text) {
    std::string copy(text);
    for (char& c : copy)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return copy;
  };
  for (const std::string_view language : languages)
    if (lower(language) == name) return std::string(language);

  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('_', start), name.size());
    parts.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  const std::string& bare = parts.front();
  if (bare == "en" || bare == "c" || bare == "posix") return std::string();
  if (bare == "zh")
    for (std::size_t i = 1; i < parts.size(); ++i)
      if (parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return std::nullopt;
  for (const std::string_view language : languages)
    if (lower(language.substr(0, language.find('_'))) == bare) return std::string(language);
  return std::nullopt;
}

// The first of a reader's wanted languages, in their order, that LanguageFor
// finds; English when none is found.
inline std::string ChooseLanguage(std::span<const std::string> wanted,
                                  std::span<const std::string_view> languages = kGameLanguages) {
  for (const std::string& locale : wanted)
    if (auto language = LanguageFor(locale, languages)) return *language;
  return {};
}

}  // namespace pomavert
