// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list and replay pages in the visitor's language: which language a
// browser's Accept-Language gets, that a translated page keeps no English
// words, and that caches and the JSON see the difference they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "Backends.h"
#include "Http.h"
#include "LocaleChoices.h"
#include "RecordedGames.h"
#include "ServerProcess.h"
#include "server/pages/ListPage.h"
#include "server/pages/PageLanguage.h"
#include "server/pages/ReplayPage.h"

namespace pomavert::test {
namespace {

using server::PageTexts;

// One row of the table below: the header a browser sends and the Tag of the texts it should get.
struct Choice {
  const char* acceptLanguage;
  const char* language;
};

TEST(PageLanguageTest, TheBrowsersBestAcceptableLanguageIsChosen) {
  // A range without a weight counts as 1, so in "de-DE,de;q=0.9,en-US;q=0.8,en;q=0.7" German wins
  // at once. A range no table serves is passed over: "zh-TW,zh;q=0.9,en;q=0.8" skips zh-TW, and zh
  // at 0.9 then beats en at 0.8.
  const Choice choices[] = {
      {"", "en"},
      {"de", "de"},
      {"de-DE,de;q=0.9,en-US;q=0.8,en;q=0.7", "de"},
      {"en-US,en;q=0.9,de;q=0.8", "en"},
      {"fr-CA", "fr"},
      {"es-419,es;q=0.9", "es"},
      {"it-CH", "it"},
      {"pl-PL", "pl"},
      {"ru-RU,ru;q=0.9", "ru"},
      {"uk-UA,ru;q=0.5", "uk"},
      {"JA-jp", "ja"},
      // Brazilian texts for any Portuguese reader rather than English.
      {"pt-BR", "pt-BR"},
      {"pt", "pt-BR"},
      {"pt-PT,pt;q=0.9,en;q=0.8", "pt-BR"},
      // Simplified Chinese however it is named; traditional is not it.
      {"zh-CN", "zh-CN"},
      {"zh-Hans", "zh-CN"},
      {"zh-Hans-CN", "zh-CN"},
      {"zh-SG", "zh-CN"},
      {"zh", "zh-CN"},
      {"zh-TW", "en"},
      {"zh-Hant-HK", "en"},
      {"zh-TW,zh;q=0.9,en;q=0.8", "zh-CN"},
      {"zh-TW,ja;q=0.7", "ja"},
      // Weights, then the order for equal weights.
      {"de;q=0.5, ja;q=0.8", "ja"},
      {"de;q=0.8,ja;q=0.8", "de"},
      {"nl, pl;q=0.3", "pl"},
      {"nl", "en"},
      {" fr ;q=0.7 ,  it;Q=0.9", "it"},
      {"de;q=1.000,fr;q=0.999", "de"},
      // A weight of 0 refuses a language.
      {"ja;q=0", "en"},
      {"ja;q=0.000, de;q=0.001", "de"},
      // Anything else: English, the pages' own language.
      {"*", "en"},
      {"*;q=0.9, ru;q=0.5", "en"},
      {"ru, *;q=0.1", "ru"},
      // What cannot be read is passed over, and the rest still counts.
      {"de;q=2", "en"},
      {"de;q=0.1234", "en"},
      {"de;q=abc, fr;q=0.5", "fr"},
      {"de;q=, ja", "ja"},
      {"12-de, ja;q=0.1", "ja"},
      {"deutschland", "en"},
      {"de-toolongsubtag", "en"},
      {",,;;,", "en"},
      {"de;;q=0.5;x=1, ja;q=0.4", "de"},
  };
  for (const Choice& choice : choices)
    EXPECT_EQ(server::ChoosePageTexts(choice.acceptLanguage).Tag, choice.language)
        << "Accept-Language: " << choice.acceptLanguage;
}

// The locales of the table the game and its help page follow too, as a
// browser names them.
TEST(PageLanguageTest, EveryLocaleGetsTheLanguageOfTheSharedTable) {
  for (const LocaleChoice& choice : kLocaleChoices) {
    // Locale names join their parts with an underscore, browsers with a hyphen: pt_BR has to be
    // asked for as pt-BR. The result is compared by Language here, not by Tag as in the test
    // above.
    std::string range = choice.locale;
    std::replace(range.begin(), range.end(), '_', '-');
    EXPECT_EQ(server::ChoosePageTexts(range).Language, choice.language) << "Accept-Language: " << range;
  }
}

// Every text of a table, with the name a failure shows.
std::vector<std::pair<std::string, std::string_view>> AllTexts(const PageTexts& t) {
  // The order is the same for every language, and the tests rely on it when they pair a
  // translation with the English text at the same index. PointsOne, PointsFew and PointsMany are
  // left out because a language may leave them empty; they are checked on their own.
  std::vector<std::pair<std::string, std::string_view>> texts = {
      {"ListTitle", t.ListTitle},       {"ListHeading", t.ListHeading},     {"LevelsLabel", t.LevelsLabel},
      {"PeriodsLabel", t.PeriodsLabel}, {"EntriesLabel", t.EntriesLabel},   {"PagesLabel", t.PagesLabel},
      {"VerifiedOnly", t.VerifiedOnly}, {"AllEntries", t.AllEntries},       {"NameColumn", t.NameColumn},
      {"ScoreColumn", t.ScoreColumn},   {"DateColumn", t.DateColumn},       {"TimeColumn", t.TimeColumn},
      {"ReplayColumn", t.ReplayColumn}, {"Verified", t.Verified},           {"Unverified", t.Unverified},
      {"NoVerifiedScores", t.NoVerifiedScores}, {"NoScores", t.NoScores}, {"NoMoreScores", t.NoMoreScores},
      {"PeriodNote", t.PeriodNote},     {"BetterPage", t.BetterPage},       {"NextPage", t.NextPage},
      {"PageNumber", t.PageNumber},     {"ReplayTitle", t.ReplayTitle},     {"BoardLabel", t.BoardLabel},
      {"StepBack", t.StepBack},         {"StepForward", t.StepForward},     {"SpeedLabel", t.SpeedLabel},
      {"Loading", t.Loading},           {"BackToList", t.BackToList},       {"Download", t.Download},
      {"Play", t.Play},                 {"Pause", t.Pause},                 {"MoveCounter", t.MoveCounter},
      {"ScoreNow", t.ScoreNow},         {"Who", t.Who},                     {"LoadFailed", t.LoadFailed},
      {"PointsOther", t.PointsOther},   {"NoSuchReplay", t.NoSuchReplay},   {"NoSuchList", t.NoSuchList},
      {"StoreUnavailable", t.StoreUnavailable},
  };
  // The bound is written out for both arrays, so it has to grow with them; otherwise a new name or
  // speed would go unchecked.
  for (std::size_t i = 0; i < 4; ++i) {
    texts.push_back({"PeriodNames[" + std::to_string(i) + "]", t.PeriodNames[i]});
    texts.push_back({"Speeds[" + std::to_string(i) + "]", t.Speeds[i]});
  }
  for (std::size_t i = 0; i < t.ListFaults.size(); ++i)
    texts.push_back({"ListFaults[" + std::to_string(i) + "]", t.ListFaults[i]});
  return texts;
}

// Collects the blanks with their repeats but without their order. "{0} of {1}" and "{1}: {0}"
// compare equal, since a translation may reorder them, while "{0}" and "{0} {0}" do not. Only
// blanks with a single digit are recognised.
std::multiset<std::string> Placeholders(std::string_view text) {
  std::multiset<std::string> found;
  // The regex iterators point into this string, so it has to live until the loop is done.
  const std::string copy(text);
  const std::regex mark(R"(\{\d\})");
  for (auto it = std::sregex_iterator(copy.begin(), copy.end(), mark); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// A translation that leaves out a "{0}" would lose the level or the score
// it stands for; one left empty would show nothing.
TEST(PageLanguageTest, EveryLanguageSaysEverythingWithTheSameBlanks) {
  // The first table is the English one, and every language, English included, is held against it.
  const PageTexts& english = *server::PageLanguages().front();
  const auto englishTexts = AllTexts(english);
  std::set<std::string_view> tags;
  for (const PageTexts* language : server::PageLanguages()) {
    SCOPED_TRACE(std::string(language->Tag));
    // insert reports false in second when the tag is already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(tags.insert(language->Tag).second) << "two tables for " << language->Tag;
    // Addresses are compared, not contents: the tag has to lead back to this very table.
    EXPECT_EQ(&server::ChoosePageTexts(language->Tag), language) << "a browser cannot ask for it by its own tag";
    const auto texts = AllTexts(*language);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_FALSE(texts[i].second.empty()) << texts[i].first;
      EXPECT_EQ(Placeholders(texts[i].second), Placeholders(englishTexts[i].second)) << texts[i].first;
    }
    // A plural form the language does not use stays empty and is skipped. One that is filled in
    // must hold exactly one "{0}", the number of points.
    for (const std::string_view form : {language->PointsOne, language->PointsFew, language->PointsMany})
      if (!form.empty()) EXPECT_EQ(Placeholders(form), Placeholders("{0}")) << form;
  }
}

// The words a visitor reads on a page: text between tags, the labels read
// out by screen readers and the words handed to the replay page's script.
std::vector<std::string> ShownTexts(std::string html) {
  // A style sheet also stands between a ">" and a "<" and would be collected as text, so it is
  // removed first. The pattern relies on the style sheet holding no "<".
  html = std::regex_replace(html, std::regex("<style>[^<]*</style>"), "");
  std::vector<std::string> shown;
  // Text, a label, or one of the script's words: a JSON value, its name left out.
  const std::regex text(R"re(>([^<]+)<|aria-label="([^"]*)"|&quot;:&quot;(.*?)&quot;)re");
  // Each match fills just one of the three groups, depending on which alternative applied, so only
  // the group that took part is kept.
  for (auto it = std::sregex_iterator(html.begin(), html.end(), text); it != std::sregex_iterator(); ++it)
    for (int group = 1; group <= 3; ++group)
      if ((*it)[group].matched) shown.push_back((*it)[group].str());
  return shown;
}

// Letters are compared directly, so the result does not depend on the locale, and the bytes of a
// non-ASCII UTF-8 character, which may be negative as char, simply count as no letter.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Finds the word only where no ASCII letter touches it: "Page" is in "Page 2" but not in "Pages".
// The start and end of the text and non-ASCII letters count as borders too.
bool ContainsWord(std::string_view text, std::string_view word) {
  // A hit inside a longer word does not end the search. In "Pages, Page" the hit at 0 fails
  // because of the "s", and the one at 7 is accepted.
  for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool startsWord = at == 0 || !IsAsciiLetter(text[at - 1]);
    const bool endsWord = at + word.size() == text.size() || !IsAsciiLetter(text[at + word.size()]);
    if (startsWord && endsWord) return true;
  }
  return false;
}

// The words each language shares with English; any other English word on
// its pages was left untranslated.
const std::map<std::string_view, std::set<std::string_view>> kSameAsEnglish = {
    {"de", {"Name", "Level", "Pause"}},
    {"fr", {"Score", "Date", "Pages", "Page", "Pause", "point", "points"}},
    {"it", {"Replay"}},
    {"pt-BR", {"Replay"}},
};

// The English words a page in `language` must not show: the pieces of each
// English text between its blanks.
std::vector<std::string> EnglishLeftovers(const PageTexts& language) {
  // A language without an entry shares no words with English; the iterator is then end() and must
  // be tested before it is used, as the loop does.
  const auto same = kSameAsEnglish.find(language.Tag);
  std::vector<std::string> leftovers;
  for (const auto& [name, text] : AllTexts(*server::PageLanguages().front())) {
    // Blanks become line breaks, at which the loop then splits, because a shown page has numbers
    // or names in their place and the English text would never be found whole.
    const std::string pieces = std::regex_replace(std::string(text), std::regex(R"(\{\d\})"), "\n");
    std::size_t start = 0;
    // With "Page {0}" the pieces are "Page " from 0 to 5 and an empty one at 6. min turns a
    // missing line break into the end of the string, so start moves to 7 and the loop ends.
    while (start <= pieces.size()) {
      const auto end = std::min(pieces.find('\n', start), pieces.size());
      std::string piece = pieces.substr(start, end - start);
      // Spaces and punctuation at the ends are cut, since a translated page may surround a
      // leftover word differently. What stands inside the piece stays.
      piece = std::regex_replace(piece, std::regex(R"(^[\s·.:;,()/]+|[\s·.:;,()/]+$)"), "");
      // The whole trimmed piece has to be listed: an allowed "Page" does not excuse a longer
      // phrase that contains it.
      const bool shared = same != kSameAsEnglish.end() && same->second.contains(piece);
      // Requiring two letters drops empty pieces, bare numbers and single letters, which would
      // match by chance.
      if (std::count_if(piece.begin(), piece.end(), IsAsciiLetter) >= 2 && !shared) leftovers.push_back(piece);
      start = end + 1;
    }
  }
  return leftovers;
}

// The rows differ in their flags, so that a page built from them shows verified and unverified
// entries side by side. HasNextPage adds the link to the following page.
server::ScoreList SomeRows() {
  server::ScoreList list;
  list.Rows = {{51, "Ann", 4200, "2026-12-01", 905, true, 7},
               {52, "Bo", 4100, "2026-12-02", 3700, false, 8},
               {53, "Cy", 4000, "2026-12-03", 600, true, 9, true}};
  list.HasNextPage = true;
  return list;
}

TEST(PageLanguageTest, TranslatedPagesShowNoEnglishWords) {
  // A second page that also has a next one shows the links in both directions.
  const server::ListQuery secondPage{3, server::Period::Week, 2, false};
  const server::ListQuery emptyVerified{2, server::Period::Day, 1, true};
  for (const PageTexts* language : server::PageLanguages()) {
    // English would only find its own words.
    if (language == server::PageLanguages().front()) continue;
    SCOPED_TRACE(std::string(language->Tag));
    // Some texts appear only in certain states, so the lists are rendered filled and empty,
    // verified and unrestricted, along with the replay page.
    const std::vector<std::string> pages = {server::RenderListPage(secondPage, SomeRows(), *language),
                                            server::RenderListPage(emptyVerified, {}, *language),
                                            server::RenderListPage({2, server::Period::All, 1, false}, {}, *language),
                                            server::RenderListPage({2, server::Period::All, 1, true, true}, {}, *language),
                                            server::RenderReplayPage(7, *language)};
    const auto leftovers = EnglishLeftovers(*language);
    // An empty list of leftovers would let the loops below pass without comparing anything.
    ASSERT_GT(leftovers.size(), 20u) << "the check would find nothing";
    for (const std::string& page : pages) {
      EXPECT_NE(page.find("<html lang=\"" + std::string(language->Tag) + "\">"), std::string::npos);
      // Only words a visitor meets are searched. Class names, addresses and other markup stay
      // English in every language and would otherwise be reported.
      for (const std::string& shown : ShownTexts(page))
        for (const std::string& english : leftovers) EXPECT_FALSE(ContainsWord(shown, english)) << english << " in: " << shown;
    }
  }
}

TEST(PageLanguageTest, TheEnglishPagesKeepTheirWords) {
  const PageTexts& english = server::ChoosePageTexts("");
  // An empty Accept-Language chose the English table. Page 2 with more to follow brings out both
  // "Better" and "More".
  const std::string list = server::RenderListPage({3, server::Period::Week, 2, false}, SomeRows(), english);
  for (const char* words : {"<html lang=\"en\">", "<title>Pomavert high scores, level 3</title>",
                            "Pomavert high scores · level 3", ">7 days<", ">Replay checked<", ">Ranked<",
                            "<th>Name</th>", "replay checked &#9654;", "ranked &#9654;", ">unverified<", "&larr; Better", ">Page 2<",
                            "More &rarr;"})
    EXPECT_NE(list.find(words), std::string::npos) << words;
  EXPECT_NE(server::RenderListPage({2, server::Period::Day, 1, true}, {}, english)
                .find("No verified scores yet for level 2 (Today)."),
            std::string::npos);
  // Level 9 is outside 1 to 6; ReadListQuery keeps that fault in the query, and ListRefusal puts
  // it into words.
  EXPECT_EQ(server::ListRefusal(server::ReadListQuery(server::ReadQueryFields("level=9")), english),
            "No such list: the level is not a whole number from 1 to 6.");
}

// A sentence with its blanks filled in, the way the pages fill them.
TEST(PageLanguageTest, BlanksAreFilledInTheirOwnPlaces) {
  EXPECT_EQ(server::Fill("第 {0} 关{1}还没有得分。", {"3", "（7 天）"}), "第 3 关（7 天）还没有得分。");
  // The number in a blank picks the value, not its place in the sentence, which lets a translation
  // change the order or repeat a blank.
  EXPECT_EQ(server::Fill("{1} before {0}", {"a", "b"}), "b before a");
  EXPECT_EQ(server::Fill("{0} and {0}", {"x"}), "x and x");
  EXPECT_EQ(server::Fill("{2} {x} {", {"a"}), "{2} {x} {");  // no value for it: left as written
  EXPECT_EQ(server::Fill("{0}", {"{0}{1}"}), "{0}{1}");  // a name that looks like a blank stays a name
}

// Gives each test a running server on a database of its own, reached through Page with a chosen
// language.
class PageLanguageServerTest : public testing::Test {
 protected:
  PageLanguageServerTest() : server_(FreshDatabase(Backend::SQLite, folder_), folder_ / "access.log") {}

  // An empty language sends no Accept-Language header at all, rather than an empty one.
  Reply Page(const std::string& target, const std::string& acceptLanguage) {
    return Get(server_.Port(), target, acceptLanguage.empty() ? Fields{} : Fields{{"Accept-Language", acceptLanguage}});
  }

  // Must stay above server_: members are built in the order they are declared, and the server's
  // database and log lie in this folder. On the way out the server goes first.
  TempFolder folder_;
  ServerProcess server_;
};

// One language's case: the header sent, the lang attribute it should lead to, and pieces of markup
// that have to be somewhere in the page.
struct Expected {
  const char* acceptLanguage;
  const char* lang;
  std::vector<const char*> words;
};

TEST_F(PageLanguageServerTest, PagesFollowTheBrowsersLanguageAndTheJsonDoesNot) {
  const RecordedGame game = RecordGame(1, 5);
  // This entry comes with its replay and the next one without, so the list holds both a verified
  // and an unverified row and shows the labels of both.
  ASSERT_EQ(PostReplay(server_.Port(), UploadTarget(FieldsOf(game, "Proven")), game.bytes).status, 200);
  ASSERT_EQ(Post(server_.Port(), UploadTarget(GameFields("Plain", 50))).status, 200);
  const std::string list = "/pomavert/toplist.asp?level=1&show=all";

  const Expected pages[] = {
      {"de-DE,de;q=0.9,en;q=0.5", "de",
       {"<title>Pomavert-Bestenliste, Level 1</title>", "\"score\">Punkte</th>", ">Wiederholung geprüft<",
        "geprüft &#9654;", ">ungeprüft<", ">Gesamt<"}},
      {"ja,en-US;q=0.7", "ja",
       {"<title>Pomavert ハイスコア、レベル 1</title>", "\"score\">スコア</th>", ">リプレイ検証済み<", "検証済み &#9654;",
        ">未検証<", ">全期間<"}},
      {"", "en", {"<title>Pomavert high scores, level 1</title>", "\"score\">Score</th>", ">unverified<"}},
  };
  // Collected over all rounds of the loop, so each language's tag is compared with those before
  // it.
  std::set<std::string> tags;
  for (const Expected& expected : pages) {
    SCOPED_TRACE(expected.acceptLanguage);
    const Reply page = Page(list, expected.acceptLanguage);
    ASSERT_EQ(page.status, 200);
    EXPECT_NE(page.body.find("<html lang=\"" + std::string(expected.lang) + "\">"), std::string::npos);
    for (const char* words : expected.words) EXPECT_NE(page.body.find(words), std::string::npos) << words;
    // The player's name is shown as it was uploaded, in every language.
    EXPECT_NE(page.body.find(">Proven<"), std::string::npos);
    // Vary tells a cache to keep separate copies for different Accept-Language values; without it
    // a German copy could be served to a Japanese reader.
    EXPECT_EQ(page.Header("Vary"), "Accept-Language");
    EXPECT_TRUE(tags.insert(page.Header("ETag")).second) << "two languages share the tag " << page.Header("ETag");

    // The copy a browser keeps is good for its own language only.
    const Reply again = Get(server_.Port(), list,
                            {{"Accept-Language", expected.acceptLanguage}, {"If-None-Match", page.Header("ETag")}});
    // In the last row the header is passed empty here, while Page left it out before. Both have to
    // mean English for the tag to match.
    EXPECT_EQ(again.status, 304);
    EXPECT_EQ(again.Header("Vary"), "Accept-Language");
    const Reply otherLanguage =
        Get(server_.Port(), list, {{"Accept-Language", "pl"}, {"If-None-Match", page.Header("ETag")}});
    // Polish is in none of the rows, so the tag belongs to another language and must bring a full
    // page, not a 304.
    EXPECT_EQ(otherLanguage.status, 200);
    EXPECT_NE(otherLanguage.body.find("<html lang=\"pl\">"), std::string::npos);
  }

  // Asked without a language and then in German, the JSON must have the same body and tag. It
  // carries no Vary, so one cached copy serves everyone.
  const Reply json = Get(server_.Port(), "/api/v1/scores?level=1&show=all");
  const Reply germanJson = Page("/api/v1/scores?level=1&show=all", "de");
  EXPECT_EQ(germanJson.body, json.body);
  EXPECT_EQ(germanJson.Header("ETag"), json.Header("ETag"));
  EXPECT_TRUE(germanJson.Header("Vary").empty());
}

TEST_F(PageLanguageServerTest, TheReplayPageAndWhatABrowserIsRefusedSpeakItsLanguage) {
  const RecordedGame game = RecordGame(1, 6);
  ASSERT_EQ(PostReplay(server_.Port(), UploadTarget(FieldsOf(game, "Proven")), game.bytes).status, 200);
  // The pattern spans the whole body and puts only the digits after "/replays/" in its place;
  // [\s\S] is needed because a dot does not match line breaks. Without a match the body comes back
  // unchanged, and the page request below then fails and prints it.
  const std::string id =
      std::regex_replace(Get(server_.Port(), "/api/v1/scores?level=1&show=verified").body, std::regex(R"(^[\s\S]*/replays/(\d+)[\s\S]*$)"), "$1");
  ASSERT_FALSE(id.empty());

  const Reply japanese = Page("/pomavert/replay.asp?id=" + id, "ja-JP");
  ASSERT_EQ(japanese.status, 200) << id;
  EXPECT_EQ(japanese.Header("Vary"), "Accept-Language");
  // The script's words travel as JSON inside an attribute, hence the &quot; around them. Japanese
  // needs a single plural form, so "other" is the only one handed over.
  for (const char* words : {"<html lang=\"ja\">", "<title>Pomavert リプレイ</title>", "&#9654; 再生", ">毎秒2手<",
                            "リプレイをダウンロード", "&quot;pause&quot;:&quot;一時停止&quot;",
                            "&quot;points&quot;:{&quot;other&quot;:&quot;{0}点&quot;}"})
    EXPECT_NE(japanese.body.find(words), std::string::npos) << words;
  // Russian picks its form by the number, as in 1 очко, 2 очка, 5 очков. All three reach the page
  // with their blank unfilled, so the script can choose as the score changes.
  const Reply russian = Page("/pomavert/replay.asp?id=" + id, "ru");
  for (const char* form : {"{0} очко", "{0} очка", "{0} очков"})
    EXPECT_NE(russian.body.find(form), std::string::npos) << form;

  // The fresh database holds a single upload, so 999 is an id without a replay. The refusal is one
  // line in the reader's language, and it varies by language like the pages do.
  const Reply noReplay = Page("/pomavert/replay.asp?id=999", "de");
  EXPECT_EQ(noReplay.status, 404);
  EXPECT_EQ(noReplay.body, "Diese Wiederholung gibt es nicht.\n");
  EXPECT_EQ(noReplay.Header("Vary"), "Accept-Language");
  const Reply noList = Page("/pomavert/toplist.asp?level=9", "fr");
  EXPECT_EQ(noList.status, 400);
  EXPECT_EQ(noList.body, "Cette liste n’existe pas\u00a0: le niveau n’est pas un nombre entier de 1 à 6.\n");
  // Programs read these, in English whatever they accept.
  EXPECT_EQ(Page("/api/v1/scores?level=9", "fr").body, "No such list: the level is not a whole number from 1 to 6.\n");
  EXPECT_EQ(Page("/api/v1/replays/999", "de").body, "No such replay.\n");
}

}  // namespace
}  // namespace pomavert::test
