// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "LocaleChoices.h"
#include "common/HelpFiles.h"
#include "common/LanguageChoice.h"

namespace pomavert {
namespace {

struct Case {
  const char* locale;  // as QLocale::name() gives it
  const char* page;
};

TEST(HelpFile, ThePlayersLanguageWhenTheGameHasItElseEnglish) {
  const std::set<std::string> installed = {"help.html",    "help_de.html", "help_fr.html",    "help_pt_BR.html",
                                           "help_zh_CN.html", "help_ja.html", "help_uk.html"};
  const auto exists = [&](const std::string& name) { return installed.contains(name); };
  const Case cases[] = {
      {"de_DE", "help_de.html"},   {"de_AT", "help_de.html"},      {"fr_CA", "help_fr.html"},
      {"ja_JP", "help_ja.html"},   {"uk_UA", "help_uk.html"},      {"pt_BR", "help_pt_BR.html"},
      {"pt_PT", "help_pt_BR.html"}, {"zh_CN", "help_zh_CN.html"}, {"zh_SG", "help_zh_CN.html"},
      {"zh_TW", "help.html"},      {"zh_HK", "help.html"},         {"en_US", "help.html"},
      {"C", "help.html"},          {"", "help.html"},              {"nl_NL", "help.html"},
      // A language the game speaks whose page is not installed: English.
      {"ru_RU", "help.html"},      {"es_ES", "help.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseHelpFile(c.locale, exists), c.page) << c.locale;
}

// Each page has a name of its own and a player of that language reaches it,
// whatever the country.
TEST(HelpFile, EveryLanguageHasAPageOfItsOwnName) {
  std::set<std::string> names = {HelpFileName({})};
  for (const std::string_view language : kHelpLanguages) {
    const std::string name = HelpFileName(language);
    EXPECT_TRUE(names.insert(name).second) << name;
    const std::string locale = std::string(language.substr(0, language.find('_'))) + "_XX";
    EXPECT_EQ(ChooseHelpFile(locale, [&](const std::string& file) { return file == name; }), name) << locale;
  }
}

// The rule itself, for every locale of the shared table and however the
// locale is written: as a locale name, as a browser writes it, as LANG holds it.
TEST(LanguageChoice, EveryLocaleGetsTheLanguageOfTheSharedTable) {
  for (const test::LocaleChoice& choice : test::kLocaleChoices) {
    std::string dashed = choice.locale;
    std::replace(dashed.begin(), dashed.end(), '_', '-');
    for (const std::string& written : {std::string(choice.locale), dashed, std::string(choice.locale) + ".UTF-8",
                                       std::string(choice.locale) + "@euro"}) {
      EXPECT_EQ(LanguageFor(written).value_or(""), choice.language) << written;
      EXPECT_EQ(ChooseLanguage(std::vector<std::string>{written}), choice.language) << written;
    }
  }
  EXPECT_EQ(LanguageFor("PT-pt"), "pt_BR");
  EXPECT_EQ(LanguageFor(" de "), "de");
}

// A reader's languages in their order: the first the game speaks or English
// wins; one it does not speak, or traditional Chinese, gives way to the next.
TEST(LanguageChoice, TheReadersFirstLanguageThatIsSpokenWins) {
  using Wanted = std::vector<std::string>;
  EXPECT_EQ(ChooseLanguage(Wanted{"nl_NL", "zh_TW", "ja_JP", "de"}), "ja");
  EXPECT_EQ(ChooseLanguage(Wanted{"sv", "pt_PT", "en"}), "pt_BR");
  EXPECT_EQ(ChooseLanguage(Wanted{"en_GB", "de_DE"}), "");
  EXPECT_EQ(ChooseLanguage(Wanted{"C", "de_DE"}), "");
  EXPECT_EQ(ChooseLanguage(Wanted{"nl", "sv"}), "");
  EXPECT_EQ(ChooseLanguage(Wanted{}), "");
  EXPECT_EQ(LanguageFor("zh_TW"), std::nullopt);
  EXPECT_EQ(LanguageFor("nl"), std::nullopt);
  EXPECT_EQ(LanguageFor(""), std::nullopt);
  // Among the languages a caller has, only: a pseudo-language by its full name.
  const std::string_view installed[] = {"de", "en_XA"};
  EXPECT_EQ(LanguageFor("en_XA", installed), "en_XA");
  EXPECT_EQ(LanguageFor("en_US", installed), "");
  EXPECT_EQ(LanguageFor("ja", installed), std::nullopt);
}

TEST(HelpFile, EveryLocaleOfTheSharedTableGetsItsLanguagesPage) {
  const auto all = [](const std::string&) { return true; };
  for (const test::LocaleChoice& choice : test::kLocaleChoices)
    EXPECT_EQ(ChooseHelpFile(choice.locale, all), HelpFileName(choice.language)) << choice.locale;
}

}  // namespace
}  // namespace pomavert
