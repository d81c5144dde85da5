// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <functional>

#include "ModalWindows.h"
#include "dialogs/frmMsg.h"
#include "render/ButtonEx.h"

namespace pomavert::test {
namespace {

// Clicks and types at real frmMsg boxes and checks the buttons they show, the place of their text
// and the answer they leave in blValue. A test that owns its box calls SetMessage, shows the box
// without a modal loop and then answers it, so the result can be read on the next line. The modal
// test goes through Ask and Show, which return after the box has closed, and therefore arranges
// its click with WhenShown beforehand. In cmdYesNo, index 0 is Yes, 1 is No and 2 is OK.
void Press(ButtonEx* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10)); }

// Asks whether the button would show if its window did, so a button hidden in its own right is
// told apart from one whose box is closed.
bool Shows(ButtonEx* button) { return button->isVisibleTo(button->window()); }

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct AnswerCase {
  const char* name;
  std::function<void(frmMsg&)> answer;
  bool value;
};

class QuestionAnswered : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(QuestionAnswered, GivesBlValueAndClosesTheBox) {
  frmMsg box(nullptr);
  box.SetMessage(true, kClearQuestion);
  box.blValue = true;  // a stale answer goes when the box shows
  box.show();
  EXPECT_FALSE(box.blValue);
  GetParam().answer(box);
  EXPECT_EQ(box.blValue, GetParam().value);
  EXPECT_FALSE(box.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuestionAnswered,
    ::testing::Values(AnswerCase{"Yes", [](frmMsg& b) { Press(b.cmdYesNo[0]); }, true},
                      AnswerCase{"No", [](frmMsg& b) { Press(b.cmdYesNo[1]); }, false},
                      AnswerCase{"CloseButton", [](frmMsg& b) { Press(b.cmdColse); }, false},
                      AnswerCase{"Escape", [](frmMsg& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false},
                      AnswerCase{"EnterPressesYes", [](frmMsg& b) { QTest::keyClick(&b, Qt::Key_Return); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// One box shown again and again sets its buttons from blYesNo every time.
TEST(MessageBox, EachShowingHasTheButtonsOfItsKind) {
  frmMsg box(nullptr);
  // The third row repeats the first: after an OK box, Yes and No have to come back and OK has to
  // go.
  const struct {
    bool yesNo;
    bool yes, no, ok;
  } showings[] = {{true, true, true, false}, {false, false, false, true}, {true, true, true, false}};
  for (const auto& s : showings) {
    box.SetMessage(s.yesNo, s.yesNo ? kClearQuestion : kGameOverMessage);
    box.show();
    EXPECT_EQ(Shows(box.cmdYesNo[0]), s.yes);
    EXPECT_EQ(Shows(box.cmdYesNo[1]), s.no);
    EXPECT_EQ(Shows(box.cmdYesNo[2]), s.ok);
    Press(s.yesNo ? box.cmdYesNo[1] : box.cmdYesNo[2]);
    EXPECT_FALSE(box.isVisible());
  }
}

TEST(MessageBox, PlacesTheTextAtTheCallersLeftEdgeAndWrapsIt) {
  frmMsg box(nullptr);
  for (const Message& m : {kGameOverMessage, kEnterNameMessage, kClearQuestion, kEnterAddressMessage}) {
    box.SetMessage(false, m);
    EXPECT_EQ(box.labMsg->pos(), QPoint(m.Left, 40));
    EXPECT_EQ(box.labMsg->size(), QSize(241, 65));
    EXPECT_EQ(box.labMsg->text(), m.Text);
  }
  box.SetMessage(true, kClearQuestion);
  const int line = QFontMetrics(box.labMsg->font()).lineSpacing();
  EXPECT_GE(box.labMsg->heightForWidth(241), 2 * line) << "the question wraps onto a second line";
  EXPECT_LE(box.labMsg->heightForWidth(241), 65);
}

TEST(MessageBox, GameMessagesShowTheBoxModalOverItsOwnerAndReturnTheAnswer) {
  QWidget owner;
  owner.setGeometry(300, 200, 530, 390);
  owner.show();
  const Messages messages = GameMessages();

  // Copied out while the box is open, because the test has no hold on it once Ask returns.
  QPoint centre;
  WhenShown<frmMsg>([&](frmMsg& box) {
    centre = box.geometry().center();
    EXPECT_TRUE(box.isModal());
    EXPECT_EQ(box.parentWidget(), &owner);
    EXPECT_EQ(box.size(), QSize(290, 160));
    Press(box.cmdYesNo[0]);
  });
  EXPECT_TRUE(messages.Ask(&owner, kClearQuestion));
  // Centres are whole pixels, so rounding may put both axes one off, which makes 2.
  EXPECT_LE((centre - owner.frameGeometry().center()).manhattanLength(), 2);

  WhenShown<frmMsg>([&](frmMsg& box) { Press(box.cmdColse); });
  EXPECT_FALSE(messages.Ask(&owner, kClearQuestion));

  // Starts false so that a handler that never ran fails the test as well.
  bool okShown = false;
  WhenShown<frmMsg>([&](frmMsg& box) {
    okShown = Shows(box.cmdYesNo[2]) && !Shows(box.cmdYesNo[0]);
    QTest::keyClick(&box, Qt::Key_Return);
  });
  messages.Show(&owner, kGameOverMessage);
  EXPECT_TRUE(okShown);
}

}  // namespace
}  // namespace pomavert::test
