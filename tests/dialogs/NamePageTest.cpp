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

TEST_F(NamePage, CloseAndEscapeKeepTheLastName) {
  for (const bool escape : {false, true}) {
    state.PlayerName = "Ann";
    auto dialog = Open();
    QTest::keyClicks(dialog->txtPlayInfo0, " Lee");
    if (escape)
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
      Press(dialog->cmdColse);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.PlayerName, "Ann");
  }
}

TEST_F(NamePage, TakesAtMostTwentyCharacters) {
  auto dialog = Open();
  QTest::keyClicks(dialog->txtPlayInfo0, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(dialog->txtPlayInfo0->text(), "abcdefghijklmnopqrst");
}

}  // namespace
}  // namespace pomavert::test
