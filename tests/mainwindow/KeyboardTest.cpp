// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard: the arrows move a cell cursor, Space and Enter
// do what a left click on that cell does, through the same board lock.

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <vector>

#include "TurnFixture.h"
#include "WindowFixture.h"
#include "mainwindow/BoardCursor.h"
#include "mainwindow/OptionsPanel.h"
#include "platform/ui/PictureSurface.h"
#include "render/ButtonEx.h"

namespace pomavert::test {
namespace {

namespace fs = std::filesystem;

// Sends a press and a release for each key, in order, straight to the given window.
void Keys(QWidget* window, std::initializer_list<Qt::Key> keys, Qt::KeyboardModifiers modifiers = {}) {
  for (Qt::Key key : keys) QTest::keyClick(window, key, modifiers);
}

TEST_F(WindowTest, KeysAloneSelectAndMoveABallAndTheLineGoes) {
  install.WriteSavedGame(kAlmostALine);
  Open("[Settings]\nAutoSave=True\n");
  Keys(window.get(), {Qt::Key_Up});
  EXPECT_TRUE(window->Cursor()->IsShown());
  EXPECT_EQ(window->Cursor()->Cell(), QPoint(5, 5)) << "the first key only brings the cursor in";
  // The cursor goes from (5, 5) up three cells to (5, 2), where Space picks the ball. SelectedCell
  // is 10 * x + y, hence 52.
  Keys(window.get(), {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space});
  EXPECT_TRUE(state.BallSelected);
  EXPECT_EQ(state.SelectedCell, 52);
  Keys(window.get(), {Qt::Key_Up, Qt::Key_Return});
  EXPECT_FALSE(window->picMain->isEnabled()) << "the ball walks; the board is locked";
  // qWaitFor keeps the event loop running, so the timers that move the ball go on while the test
  // waits; the board opening again marks the end of the turn.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->picMain->isEnabled(); }, 5000));
  // The saved game starts at 50 points, so the line brought 10.
  EXPECT_EQ(state.Score, 60);
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(state.Board(x, 1), 0) << x;
}

TEST_F(WindowTest, TheCursorStopsAtTheEdgesAndStaysHiddenFromTheMouse) {
  install.WriteSavedGame(kAlmostALine);
  Open("[Settings]\nAutoSave=True\n");
  // The middle of cell (5, 2): cells are 36 pixels wide, so x = 4 * 36 + 18 and y = 36 + 18.
  QTest::mouseClick(window->picMain, Qt::LeftButton, {}, QPoint(4 * 36 + 18, 36 + 18));
  EXPECT_TRUE(state.BallSelected);
  EXPECT_FALSE(window->Cursor()->IsShown()) << "a mouse player never sees it";
  // The order matters, as each run starts in the corner or edge cell where the last one stopped:
  // from (5, 5) left to (1, 5), up to (1, 1), right to (9, 1), down to (9, 9).
  const struct {
    Qt::Key key;
    QPoint corner;
  } edges[] = {{Qt::Key_Left, {1, 5}}, {Qt::Key_Up, {1, 1}}, {Qt::Key_Right, {9, 1}}, {Qt::Key_Down, {9, 9}}};
  // Used up by showing the cursor; it stays on row 5, which the first expected cell relies on.
  Keys(window.get(), {Qt::Key_Down});
  for (const auto& edge : edges) {
    // Twelve presses are more than the eight steps across the board, so the cursor would leave it
    // or wrap round if it did not stop.
    for (int i = 0; i < 12; ++i) Keys(window.get(), {edge.key});
    EXPECT_EQ(window->Cursor()->Cell(), edge.corner);
  }
}

// While a ball walks, the board takes neither a click nor a key; afterwards
// both work again, on the same cell, the same way.
TEST_F(WindowTest, AKeyDuringAWalkDoesNothingAsAClickDoesNothing) {
  for (bool byKey : {true, false}) {
    // Written again for each round, so that key and click start from the same board.
    install.WriteSavedGame(kAlmostALine);
    Open("[Settings]\nAutoSave=True\n");
    // Down only shows the cursor at (5, 5); two steps left and one up bring it to (3, 4).
    Keys(window.get(), {Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Space});  // (3, 4): colour 5
    ASSERT_EQ(state.SelectedCell, 34);
    Keys(window.get(), {Qt::Key_Right, Qt::Key_Return});  // to (4, 4)
    ASSERT_FALSE(window->picMain->isEnabled());
    // Mid-walk, on the ball at (5, 2):
    Keys(window.get(), {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right});
    // The arrows still move the cursor during the walk, from (4, 4) to (5, 2); only picking is
    // locked. Key and click therefore aim at the same ball.
    if (byKey)
      Keys(window.get(), {Qt::Key_Space});
    else
      QTest::mouseClick(window->picMain, Qt::LeftButton, {}, QPoint(4 * 36 + 18, 36 + 18));
    EXPECT_FALSE(state.BallSelected) << (byKey ? "key" : "click");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->picMain->isEnabled(); }, 5000));
    // Checked again once the board is open, because a key or click that was queued would take
    // effect only now.
    EXPECT_FALSE(state.BallSelected) << "nothing was kept for later";
    Keys(window.get(), {Qt::Key_Space});
    EXPECT_EQ(state.SelectedCell, 52) << "the same key afterwards selects";
    // Closes this round's window before the next round writes its saved game and opens another.
    window.reset();
  }
}

TEST_F(WindowTest, ControlNStartsANewGameAndEscapeClosesTheOptions) {
  install.WriteSavedGame(kAlmostALine);
  Open("[Settings]\nAutoSave=True\nSound=True\n");
  ASSERT_EQ(state.Score, 50);
  QTest::mouseClick(window->cmdGameSet, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(window->picOption->isVisible());
  // With the board open this key would show the cursor.
  Keys(window.get(), {Qt::Key_Up});
  EXPECT_FALSE(window->Cursor()->IsShown()) << "the panel covers the board";
  Keys(window.get(), {Qt::Key_Escape});
  EXPECT_FALSE(window->picOption->isVisible());
  Keys(window.get(), {Qt::Key_N}, Qt::ControlModifier);
  // From the saved 50 back to 0, with three balls laid out: the saved game is really replaced.
  EXPECT_EQ(state.Score, 0);
  EXPECT_EQ(Balls(), 3);
  EXPECT_EQ(fs::path(state.SoundFile).filename(), "1.wav");
}

// Enter on a button that has the keyboard presses it, not the board.
TEST_F(WindowTest, EnterOnAFocusedButtonPressesIt) {
  Open("");
  window->cmdGameSet->setFocus();
  Keys(window.get(), {Qt::Key_Up});
  // Sent to the button itself, as the key would arrive when the button has the focus.
  QTest::keyClick(window->cmdGameSet, Qt::Key_Return);
  EXPECT_TRUE(window->picOption->isVisible());
  EXPECT_FALSE(state.BallSelected);
}

}  // namespace
}  // namespace pomavert::test
