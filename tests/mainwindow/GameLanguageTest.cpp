// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the game speaks: the desktop's, unless Language= in set.ini
// names one the game has; English when neither is translated, and when the
// translation cannot be read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>
#include <filesystem>
#include <fstream>

#include "Installation.h"
#include "LocaleChoices.h"
#include "assets/ButtonTable.h"
#include "common/Languages.h"
#include "mainwindow/GameLanguage.h"
#include "render/BuiltInPictures.h"

namespace pomavert::test {
namespace {

namespace fs = std::filesystem;

// A translations folder holding German, Brazilian Portuguese and the
// pseudo-language (empty files: choosing looks only at the names).
class ChoosingFolder : public ::testing::Test {
 protected:
  ChoosingFolder() {
    // Each stream is a temporary, so the file is created empty and closed again within the same
    // statement.
    for (const char* language : {"de", "pt_BR", "en_XA"}) std::ofstream(File(language).toStdString());
  }
  // Builds the full path, folder included, because that is what ChooseTranslation is expected to
  // return, not just the language code.
  QString File(const char* language) const { return dir.path() + "/pomavert_" + language + ".qm"; }
  QTemporaryDir dir;
};

// One choice: the text of Language= ("" when nothing is set), the desktop's languages with the
// preferred one first, and the language code of the file that must win. The name becomes part of
// the test's name, so it has to be unique and made of letters, digits or underscores.
struct ChoiceCase {
  const char* name;
  const char* setting;
  QStringList desktop;
  const char* chosen;  // "" for English
};

// ChoosingFolder already is a ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base and make the fixture ambiguous.
class ChooseTranslationTest : public ChoosingFolder, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChooseTranslationTest, PicksTheFileOfTheWantedLanguage) {
  const ChoiceCase& c = GetParam();
  const QString chosen = ChooseTranslation(c.setting, c.desktop, dir.path());
  // An empty chosen expects an empty path: English is built in and has no file to load. Any other
  // value must give the path of that language's file.
  EXPECT_EQ(chosen, *c.chosen ? File(c.chosen) : QString());
}

// The outcomes rest on the three files of ChoosingFolder. "de-AT" has no file of its own and ends
// at de, while "pt-PT" finds neither its region nor a plain pt and takes pt_BR. In {"en-GB", "de"}
// English ends the search although a German file exists, whereas "sv-SE" is passed over. A setting
// that names no usable language counts as unset, so "klingon" with a German desktop gives de, and
// "de.qm" with no desktop language gives English. A new file in the folder can change these
// results.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseTranslationTest,
    ::testing::Values(
        ChoiceCase{"DesktopLanguage", "", {"de-DE", "de"}, "de"},
        ChoiceCase{"DesktopRegionFallsBackToTheLanguage", "", {"de-AT"}, "de"},
        ChoiceCase{"DesktopRegionWithAFileOfItsOwn", "", {"pt-BR", "pt"}, "pt_BR"},
        ChoiceCase{"AnotherRegionOfALanguageWithOnlyARegionalFile", "", {"pt-PT", "pt"}, "pt_BR"},
        ChoiceCase{"AnUnspokenScriptGivesWayToTheNext", "", {"zh-Hant-TW", "zh-TW", "de"}, "de"},
        ChoiceCase{"UntranslatedDesktopLanguageGivesWayToTheNext", "", {"sv-SE", "sv", "de"}, "de"},
        ChoiceCase{"EnglishFirstOnTheDesktopMeansEnglish", "", {"en-GB", "de"}, ""},
        ChoiceCase{"NoTranslatedLanguageMeansEnglish", "", {"sv-SE", "nl"}, ""},
        ChoiceCase{"NothingKnownMeansEnglish", "", {}, ""},
        ChoiceCase{"SettingWinsOverTheDesktop", "pt_BR", {"de-DE"}, "pt_BR"},
        ChoiceCase{"SettingWrittenTheDesktopsWay", " pt-BR ", {"de-DE"}, "pt_BR"},
        ChoiceCase{"SettingEnglishWinsOverTheDesktop", "en", {"de-DE"}, ""},
        ChoiceCase{"SettingThePseudoLanguage", "en_XA", {"de-DE"}, "en_XA"},
        ChoiceCase{"UnknownSettingFallsBackToTheDesktop", "klingon", {"de-DE"}, "de"},
        ChoiceCase{"SettingThatIsAPathIsRefused", "../../de", {"pt-BR"}, "pt_BR"},
        ChoiceCase{"SettingWithAFileNameIsRefused", "de.qm", {}, ""},
        ChoiceCase{"SettingARegionOfALanguage", "pt_PT", {"de-DE"}, "pt_BR"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every locale of the table the help page and the score server follow too,
// as the desktop names it and as Language= names it, with every language
// of the build installed.
TEST(ChooseTranslationTable, EveryLocaleGetsTheLanguageOfTheSharedTable) {
  QTemporaryDir dir;
  // The codes are string views, which need not end in a zero byte, so the length is passed along
  // with the pointer.
  for (const std::string_view language : kGameLanguages)
    std::ofstream((dir.path() + "/pomavert_" + QString::fromUtf8(language.data(), language.size()) + ".qm").toStdString());
  for (const LocaleChoice& choice : kLocaleChoices) {
    // A locale whose language is the empty string in the table is one that gets English, and so no
    // file.
    const QString expected = *choice.language ? dir.path() + "/pomavert_" + choice.language + ".qm" : QString();
    // The table writes locales with an underscore, as Language= does; the desktop's form has
    // hyphens, so "pt_BR" is passed as "pt-BR".
    const QString desktop = QString(choice.locale).replace('_', '-');
    // Each of the two calls leaves the other source empty, so a right answer can only come from
    // the one being tested.
    EXPECT_EQ(ChooseTranslation("", {desktop}, dir.path()), expected) << choice.locale;
    EXPECT_EQ(ChooseTranslation(choice.locale, {}, dir.path()), expected) << "Language=" << choice.locale;
  }
}

// The translation really installed, from the installation's translations/.
class InstallGameLanguageTest : public ::testing::Test {
 protected:
  // The default locale is kept before a test changes it. The translations folder is made here
  // because TemporaryInstallation does not create one.
  InstallGameLanguageTest() : before(QLocale()) { fs::create_directories(Translations()); }
  // Undoes what InstallGameLanguage changes for the whole process, so that the next test starts in
  // English. Deleting a QTranslator also removes it from the application. The body runs before the
  // members are destroyed, so the installation folder still exists while this happens.
  ~InstallGameLanguageTest() override {
    qDeleteAll(qApp->findChildren<QTranslator*>());
    UseEnglishPictures();
    QLocale::setDefault(before);
  }
  fs::path Translations() const { return install.Folder() / kTranslationsFolder; }
  // Brings in one built file at a time, so a test decides whether the language has its words, its
  // pictures or both. A file that is absent from the build throws and fails the test.
  void CopyBuilt(const std::string& file) const {
    fs::copy_file(fs::path(POMAVERT_TEST_TRANSLATIONS) / file, Translations() / file);
  }
  // The first button's words as the program would show them now; translate gives back the English
  // source text when no installed translator knows it.
  static QString NewGame() { return QCoreApplication::translate("Buttons", layout::kButtonTable[0].words); }

  TemporaryInstallation install;
  QLocale before;
};

TEST_F(InstallGameLanguageTest, SpeaksTheLanguageWithItsPicturesAndTellsTheRestOfTheProgram) {
  CopyBuilt("pomavert_de.qm");
  CopyBuilt("pomavert_de.rcc");
  // Taken before the language is installed, since afterwards the same name may give the translated
  // picture.
  const QImage english = BuiltInPicture("buttons/frmMain_cmdNewGame_up.png");
  const QLocale chosen = InstallGameLanguage(*qApp, "de");
  EXPECT_EQ(chosen.language(), QLocale::German);
  EXPECT_EQ(QLocale().language(), QLocale::German);
  EXPECT_EQ(NewGame(), QString("Neues Spiel"));
  EXPECT_NE(BuiltInPicture("buttons/frmMain_cmdNewGame_up.png"), english);
}

TEST_F(InstallGameLanguageTest, WithoutItsPictureFileOnlyThePaintedWordsStayEnglish) {
  // Only the .qm is copied, not the .rcc, so the words have a translation and the pictures have
  // none.
  CopyBuilt("pomavert_ru.qm");
  const QImage english = BuiltInPicture("options.png");
  InstallGameLanguage(*qApp, "ru");
  EXPECT_EQ(QLocale().language(), QLocale::Russian);
  EXPECT_EQ(NewGame(), QString("Новая игра"));
  EXPECT_EQ(BuiltInPicture("options.png"), english);
}

// One way for the German .qm to be unusable.
struct BrokenCase {
  const char* name;
  const char* content;  // nullptr: no file at all
};

// As with ChooseTranslationTest, the base already is a Test, so only the parameter interface is
// added.
class BrokenTranslationTest : public InstallGameLanguageTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTranslationTest, LeavesTheGameInEnglish) {
  // A null content leaves the file out, while "" still creates one of zero length; these are two
  // different cases.
  if (GetParam().content) std::ofstream(Translations() / "pomavert_de.qm", std::ios::binary) << GetParam().content;
  // The picture file is present but unreadable in every case, so it cannot rescue the language
  // either.
  std::ofstream(Translations() / "pomavert_de.rcc", std::ios::binary) << "not pictures";
  const QLocale chosen = InstallGameLanguage(*qApp, "de");
  // Both the returned locale and the default one must be English: a German locale beside English
  // words would leave the program half translated.
  EXPECT_EQ(chosen.language(), QLocale::English);
  EXPECT_EQ(QLocale().language(), QLocale::English);
  EXPECT_EQ(NewGame(), QString("New Game"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenTranslationTest,
                         ::testing::Values(BrokenCase{"Missing", nullptr}, BrokenCase{"Empty", ""},
                                           BrokenCase{"Damaged", "\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf"
                                                                 "\x60\xa1\xbd\xdd\x42\x00\x00\x00\x10\xff\xff"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomavert::test
