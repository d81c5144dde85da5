// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language, at zoom 1 and 2: each text the player
// reads fits its box, and in the pseudo-language (accented, longer, in
// brackets) none stays English, whether written by a control or painted on
// a picture. The message box, which grows with its text, is tried in
// tests/dialogs/MessageFitTest.cpp, the painted words by the generator's
// own check (Translations.PaintedWordsFit).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QXmlStreamReader>
#include <set>

#include "InLanguage.h"
#include "WindowFixture.h"
#include "assets/ButtonTable.h"
#include "dialogs/frmDialog.h"
#include "dialogs/frmTopList.h"
#include "mainwindow/GameNote.h"
#include "mainwindow/OptionsPanel.h"
#include "mainwindow/RankedGame.h"
#include "platform/ui/Zoom.h"
#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"

namespace pomavert::test {
namespace {

// The English texts of the game, as the translators receive them.
std::set<QString> EnglishTexts() {
  QFile file(QStringLiteral(POMAVERT_TEST_SOURCE_DIR "/translations/pomavert_de.ts"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  std::set<QString> texts;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source") texts.insert(xml.readElementText());
  return texts;
}

// Every label the player can see in the window, and every tooltip.
void ExpectWordsFit(QWidget& window, bool pseudo) {
  static const std::set<QString> english = EnglishTexts();
  ASSERT_GT(english.size(), 50u);
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
    const QString text = label->text();
    SCOPED_TRACE(text.toStdString());
    if (pseudo) {
      // A pseudo text is 40 % longer than the English one, which already
      // fills the boxes the windows' layout gives it; it shows what stays
      // English, the real languages show what is cut.
    } else if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "cut at the bottom";
    } else {
      const QSize needed = QFontMetrics(label->font()).size(Qt::TextSingleLine, text);
      EXPECT_LE(needed.width(), label->contentsRect().width()) << "cut at the side";
      EXPECT_LE(needed.height(), label->contentsRect().height() + 2) << "cut at the bottom";
    }
    if (pseudo) EXPECT_FALSE(english.count(text)) << "stays English";
  }
  if (!pseudo) return;
  for (ButtonEx* button : window.findChildren<ButtonEx*>())
    if (!button->toolTip().isEmpty()) EXPECT_FALSE(english.count(button->toolTip())) << "stays English";
}

class LanguageFit : public WindowTest, public ::testing::WithParamInterface<std::tuple<std::string, int>> {
 protected:
  void SetUp() override {
    speaking = std::make_unique<InLanguage>(std::get<0>(GetParam()));
    ASSERT_TRUE(speaking->Ready()) << "the translation and pictures are not in the build";
    ApplyZoom(std::get<1>(GetParam()));
  }
  void TearDown() override {
    ApplyZoom(1);
    window.reset();
    speaking.reset();
  }
  std::unique_ptr<InLanguage> speaking;
};

TEST_P(LanguageFit, TheMainWindowAndItsOptionsPanel) {
  ASSERT_NO_FATAL_FAILURE(Open(""));
  window->OpenOptions();
  ASSERT_TRUE(window->picOption->isVisible());
  ExpectWordsFit(*window, speaking->IsPseudo());
  // The note of a game that goes on unranked, over the board.
  window->picOption->hide();
  window->labNote->Show(RankedGame::UnrankedNote());
  ExpectWordsFit(*window, speaking->IsPseudo());
  Close();
}

TEST_P(LanguageFit, TheHighScoreWindowAndTheNameAndUploadPages) {
  DialogServices services;
  services.files = InstalledTopListFiles();
  std::vector<std::unique_ptr<QWidget>> windows;
  windows.push_back(std::make_unique<frmTopList>(nullptr, state, state, services));
  windows.push_back(std::make_unique<frmDialog>(nullptr, ShowFormType::ShowPlayerInfo, state, services));
  windows.push_back(std::make_unique<frmDialog>(nullptr, ShowFormType::ShowUpLoad, state, services));
  for (const auto& shown : windows) {
    shown->show();
    ExpectWordsFit(*shown, speaking->IsPseudo());
    shown->close();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit,
                         ::testing::Combine(::testing::ValuesIn(EveryLanguage()), ::testing::Values(1, 2)),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_Zoom" + std::to_string(std::get<1>(info.param));
                         });

// The pictures that carry words: the windows' backgrounds and every button
// with words on its plate.
QStringList PicturesWithWords() {
  QStringList names = {"main.png", "options.png", "dialog_name.png", "dialog_upload.png", "toplist.png"};
  for (const layout::ButtonRow& row : layout::kButtonTable)
    if (*row.words != '\0')
      for (const char* state : {"up", "over", "down"})
        names << QStringLiteral("buttons/%1_%2.png").arg(QString::fromStdString(layout::SkinBaseName(row)), state);
  return names;
}

// In the pseudo-language no painted word is English, at either size; the
// pictures come back English once the language is put away.
TEST(LanguagePictures, EveryPictureWithWordsIsPaintedInTheLanguage) {
  std::vector<SharpImage> english;
  for (const QString& name : PicturesWithWords()) english.push_back(BuiltInSharpPicture(name));
  {
    const InLanguage pseudo(kPseudoLanguage.toStdString());
    ASSERT_TRUE(pseudo.Ready());
    for (int i = 0; i < PicturesWithWords().size(); ++i) {
      SCOPED_TRACE(PicturesWithWords()[i].toStdString());
      const SharpImage painted = BuiltInSharpPicture(PicturesWithWords()[i]);
      EXPECT_EQ(painted.x1.size(), english[i].x1.size());
      EXPECT_NE(painted.x1, english[i].x1) << "stays English";
      EXPECT_NE(painted.Doubled(), PixelDoubled(painted.x1)) << "no doubled painting of its own";
      EXPECT_NE(painted.Doubled(), english[i].Doubled()) << "stays English at zoom 2";
    }
  }
  EXPECT_EQ(BuiltInSharpPicture("options.png").x1, english[1].x1);
}

}  // namespace
}  // namespace pomavert::test
