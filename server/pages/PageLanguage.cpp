// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/pages/PageLanguage.h"

#include <algorithm>
#include <optional>
#include <string>

#include "server/http/HttpExchange.h"
#include "server/languages/Languages.h"

namespace pomavert::server {
namespace {

const std::array<const PageTexts*, 11> kLanguages = {
    &kEnglishPages, &kGermanPages,  &kFrenchPages,    &kSpanishPages,           &kItalianPages,  &kBrazilianPortuguesePages,
    &kPolishPages,  &kRussianPages, &kUkrainianPages, &kSimplifiedChinesePages, &kJapanesePages,
};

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

// Chinese written in the traditional script, as Taiwan, Hong Kong and
// Macau read it: the simplified pages are not what such a reader asked for.
bool AsksTraditionalChinese(std::string_view range) {
  for (const std::string_view mark : {"-hant", "-tw", "-hk", "-mo"}) {
    const auto at = range.find(mark);
    if (at != std::string_view::npos && (at + mark.size() == range.size() || range[at + mark.size()] == '-'))
      return true;
  }
  return false;
}

// The pages written in the language of a range in lower case, if any.
const PageTexts* Serving(std::string_view range) {
  if (range == "*") return &kEnglishPages;
  const std::string_view language = range.substr(0, range.find('-'));
  if (language == "zh" && AsksTraditionalChinese(range)) return nullptr;
  for (const PageTexts* texts : kLanguages) {
    const std::string_view tag = texts->Tag;
    if (Lower(tag.substr(0, tag.find('-'))) == language) return texts;
  }
  return nullptr;
}

}  // namespace

const std::array<const PageTexts*, 11>& PageLanguages() { return kLanguages; }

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
