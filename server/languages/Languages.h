// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/pages/PageTexts.h"

// One table of words per language the pages are written in; the choice
// among them is in server/PageLanguage.
namespace pomavert::server {

extern const PageTexts kEnglishPages;
extern const PageTexts kGermanPages;
extern const PageTexts kFrenchPages;
extern const PageTexts kSpanishPages;
extern const PageTexts kItalianPages;
extern const PageTexts kBrazilianPortuguesePages;
extern const PageTexts kPolishPages;
extern const PageTexts kRussianPages;
extern const PageTexts kUkrainianPages;
extern const PageTexts kSimplifiedChinesePages;
extern const PageTexts kJapanesePages;

}  // namespace pomavert::server
