// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "common/Languages.h"
#include "server/pages/PageTexts.h"

// The pages' words: English written here, every other language taken from
// its translations/pomavert_<language>.ts by the build; the choice among
// them is in server/PageLanguage.
namespace pomavert::server {

extern const PageTexts kEnglishPages;

// One English text of the pages and its translation.
struct TranslatedText {
  std::string_view English, Translation;
};

// The ScorePages context of one language's .ts, as the build writes it.
struct PageTranslation {
  std::string_view Language;  // "de", "pt_BR"
  std::string_view Tag;       // "de", "pt-BR": the page's lang
  std::span<const TranslatedText> Texts;
  // "{0} points" by the plural categories browsers know, empty where the
  // language has no such form: one, few, many, other.
  std::array<std::string_view, 4> Points;
};

// Every language of the build's list, in its order (generated).
extern const std::array<PageTranslation, kGameLanguages.size()> kPageTranslations;

// The pages in the language of `translation`: each English text replaced by
// its translation, an untranslated one left English.
PageTexts Translated(const PageTexts& english, const PageTranslation& translation);

}  // namespace pomavert::server
