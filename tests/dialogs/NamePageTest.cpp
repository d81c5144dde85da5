// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "DialogFixture.h"
#include "dialogs/frmDialog.h"
#include "platform/ui/PictureSurface.h"
#include "render/ButtonEx.h"

namespace pomavert::test {
namespace {

void Press(ButtonEx* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10)); }

class NamePage : public DialogTest {
 protected:
  std::unique_ptr<frmDialog> Open() {
    auto dialog = std::make_unique<frmDialog>(nullptr, ShowFormType::ShowPlayerInfo, state, Services());
    dialog->show();
    return dialog;
  }
};

TEST_F(NamePage, TypedNameAndEnterAreTakenAsTyped) {
  for (const char* name : {"Ann", "   "}) {
    SCOPED_TRACE(name);
    auto dialog = Open();
    EXPECT_TRUE(dialog->picSkin[2]->isVisible());
    EXPECT_FALSE(dialog->picSkin[1]->isVisible());
    QTest::keyClicks(dialog->txtPlayInfo0, name);
    QTest::keyClick(dialog->txtPlayInfo0, Qt::Key_Return);
    EXPECT_EQ(state.PlayerName, name);
    EXPECT_FALSE(dialog->isVisible());
    state.PlayerName.clear();
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(NamePage, EmptyNameIsRefusedAndThePageStays) {
  state.PlayerName = "Kept";
  auto dialog = Open();
  dialog->txtPlayInfo0->clear();
  Press(dialog->cmdYesNo[0]);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "Please enter your name.");
  EXPECT_EQ(shown[0].Left, 65);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(state.PlayerName, "Kept");
}

TEST_F(NamePage, CancelClearsTheNameAndTheNextPageStartsEmpty) {
  state.PlayerName = "Ann";
  auto first = Open();
  EXPECT_EQ(first->txtPlayInfo0->text(), "Ann");
  Press(first->cmdYesNo[1]);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(state.PlayerName, "");
  EXPECT_EQ(Open()->txtPlayInfo0->text(), "");
}

// Escape turns the page down like Cancel; only the close button keeps the
// name of an earlier game.
TEST_F(NamePage, EscapeCancelsAndTheCloseButtonKeepsTheLastName) {
  struct Case {
    const char* way;
    std::string before;
    std::string recorded;
  };
  const Case cases[] = {
      {"escape", "Ann", ""},
      {"escape", "", ""},
      {"close button", "Ann", "Ann"},
      {"close button", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.way) + " after '" + c.before + "'");
    state.PlayerName = c.before;
    auto dialog = Open();
    QTest::keyClicks(dialog->txtPlayInfo0, " Lee");
    if (std::string(c.way) == "escape")
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
      Press(dialog->cmdColse);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.PlayerName, c.recorded);
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(NamePage, TakesAtMostTwentyCharacters) {
  auto dialog = Open();
  QTest::keyClicks(dialog->txtPlayInfo0, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(dialog->txtPlayInfo0->text(), "abcdefghijklmnopqrst");
}

// Twenty characters as a person counts them: an emoji, a letter with a
// combining accent, a flag or a Japanese letter is one, whatever its UTF-16
// length.
TEST_F(NamePage, TwentyCharactersInAnyScript) {
  const QString cases[] = {
      QString::fromUtf8("\xF0\x9F\x91\x8D"),                  // an emoji: two UTF-16 units
      QString::fromUtf8("e\xCC\x81"),                          // e + combining acute
      QString::fromUtf8("\xF0\x9F\x87\xB5\xF0\x9F\x87\xB1"),  // a flag: four units
      QString::fromUtf8("\xE3\x81\x95"),                      // さ
      QString::fromUtf8("\xC5\x81"),                           // Ł
  };
  for (const QString& character : cases) {
    SCOPED_TRACE(character.toStdString());
    state.PlayerName.clear();
    auto dialog = Open();
    for (int i = 0; i < 25; ++i) dialog->txtPlayInfo0->insert(character);
    EXPECT_EQ(dialog->txtPlayInfo0->text(), character.repeated(20));
    // A paste that would pass the limit is refused whole.
    dialog->txtPlayInfo0->setText(character.repeated(19));
    dialog->txtPlayInfo0->end(false);
    dialog->txtPlayInfo0->insert(character.repeated(2));
    EXPECT_EQ(dialog->txtPlayInfo0->text(), character.repeated(19));
    QTest::keyClick(dialog->txtPlayInfo0, Qt::Key_Return);
    EXPECT_EQ(state.PlayerName, character.repeated(19).toStdString());
  }
}

}  // namespace
}  // namespace pomavert::test
