// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one table of which language a reader of each locale gets: the game,
// its help page and the score server's pages each check their choice
// against it, so that none of them can drift from the others.
namespace pomavert::test {

struct LocaleChoice {
  const char* locale;    // as a locale name: "pt_PT"; the tests write it each one's way
  const char* language;  // as the translations are named; "" for English
};

inline constexpr LocaleChoice kLocaleChoices[] = {
    {"de_DE", "de"},
    {"de_AT", "de"},
    {"de", "de"},
    {"fr_CA", "fr"},
    {"es_ES", "es"},
    {"it_CH", "it"},
    {"pl_PL", "pl"},
    {"ru_RU", "ru"},
    {"uk_UA", "uk"},
    {"ja_JP", "ja"},
    // One Portuguese: the Brazilian translation serves every reader of it.
    {"pt_BR", "pt_BR"},
    {"pt_PT", "pt_BR"},
    {"pt", "pt_BR"},
    // Simplified Chinese however it is named; the traditional script is
    // not translated, and English is the nearer choice for its readers.
    {"zh_CN", "zh_CN"},
    {"zh_SG", "zh_CN"},
    {"zh_Hans", "zh_CN"},
    {"zh_Hans_CN", "zh_CN"},
    {"zh", "zh_CN"},
    {"zh_TW", ""},
    {"zh_HK", ""},
    {"zh_Hant_HK", ""},
    {"en_GB", ""},
    {"en_US", ""},
    {"en", ""},
    {"C", ""},
    {"POSIX", ""},
    // A language the game does not speak.
    {"nl_NL", ""},
};

}  // namespace pomavert::test
