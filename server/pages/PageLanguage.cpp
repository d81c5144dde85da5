// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/pages/PageLanguage.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/LanguageChoice.h"
#include "server/http/HttpExchange.h"
#include "server/languages/Languages.h"

namespace pomavert::server {
namespace {

using Languages = std::array<const PageTexts*, kPageTranslations.size() + 1>;

const Languages& AllLanguages() {
  static const std::array<PageTexts, kPageTranslations.size()> translated = [] {
    std::array<PageTexts, kPageTranslations.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = Translated(kEnglishPages, kPageTranslations[i]);
    return texts;
  }();
  static const Languages languages = [] {
    Languages all{&kEnglishPages};
    for (std::size_t i = 0; i < translated.size(); ++i) all[i + 1] = &translated[i];
    return all;
  }();
  return languages;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "*", or one to eight letters followed by any number of "-" and one to
// eight letters or digits.
bool IsLanguageRange(std::string_view range) {
  if (range == "*") return true;
  bool first = true;
  while (true) {
    const auto dash = range.find('-');
    const std::string_view part = range.substr(0, dash);
    if (part.empty() || part.size() > 8) return false;
    for (const char c : part)
      if (!IsLetter(c) && (first || !IsDigit(c))) return false;
    if (dash == std::string_view::npos) return true;
    range.remove_prefix(dash + 1);
    first = false;
  }
}

// A q-value in thousandths: "0" to "1" with at most three decimals.
std::optional<int> Thousandths(std::string_view value) {
  if (value.empty() || (value[0] != '0' && value[0] != '1')) return std::nullopt;
  int weight = (value[0] - '0') * 1000;
  if (value.size() == 1) return weight;
  if (value[1] != '.' || value.size() > 5) return std::nullopt;
  int scale = 100;
  for (const char c : value.substr(2)) {
    if (!IsDigit(c)) return std::nullopt;
    weight += (c - '0') * scale;
    scale /= 10;
  }
  return weight <= 1000 ? std::optional<int>(weight) : std::nullopt;
}

// The weight the parameters after a range give it (1 without a "q=");
// nothing when they cannot be read.
std::optional<int> Weight(std::string_view parameters) {
  int weight = 1000;
  while (!parameters.empty()) {
    const auto semicolon = parameters.find(';');
    const std::string_view parameter = WithoutBlanks(parameters.substr(0, semicolon));
    parameters = semicolon == std::string_view::npos ? std::string_view() : parameters.substr(semicolon + 1);
    if (parameter.size() < 2 || (parameter[0] != 'q' && parameter[0] != 'Q') || parameter[1] != '=') continue;
    const auto read = Thousandths(WithoutBlanks(parameter.substr(2)));
    if (!read) return std::nullopt;
    weight = *read;
  }
  return weight;
}

// The pages written in the language of a range, if any: the language the
// game and its help page would choose for that locale.
const PageTexts* Serving(std::string_view range) {
  if (range == "*") return &kEnglishPages;
  const std::optional<std::string> language = LanguageFor(range);
  if (!language) return nullptr;
  for (const PageTexts* texts : AllLanguages())
    if (texts->Language == *language) return texts;
  return nullptr;
}

}  // namespace

std::span<const PageTexts* const> PageLanguages() { return AllLanguages(); }

const PageTexts& ChoosePageTexts(std::string_view acceptLanguage) {
  const PageTexts* chosen = &kEnglishPages;
  int chosenWeight = 0;  // a range of weight 0 is one the browser refuses
  while (!acceptLanguage.empty()) {
    const auto comma = acceptLanguage.find(',');
    const std::string_view item = acceptLanguage.substr(0, comma);
    acceptLanguage = comma == std::string_view::npos ? std::string_view() : acceptLanguage.substr(comma + 1);
    const auto semicolon = item.find(';');
    const std::string_view range = WithoutBlanks(item.substr(0, semicolon));
    const auto weight = Weight(semicolon == std::string_view::npos ? std::string_view() : item.substr(semicolon + 1));
    if (!weight || *weight <= chosenWeight || !IsLanguageRange(range)) continue;
    if (const PageTexts* texts = Serving(Lower(range))) {
      chosen = texts;
      chosenWeight = *weight;
    }
  }
  return *chosen;
}

}  // namespace pomavert::server
