// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "common/HelpFiles.h"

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

}  // namespace
}  // namespace pomavert
