// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every dialog shares: no platform frame, its size, a dialog of its
// owner, moved by its own title strip with the left button, closed by Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "Records.h"
#include "TempFolder.h"
#include "dialogs/frmDialog.h"
#include "dialogs/frmMsg.h"
#include "dialogs/frmTopList.h"
#include "render/ClickArea.h"

namespace pomavert::test {
namespace {

// Puts four windows through the same checks of frame, size, centring, dragging and closing. A
// WindowCase builds its window on an owner and a Surroundings and finds the title strip in it; the
// test then drags that strip with events made here. They are delivered at once, so the window's
// position can be checked on the next line. The button is the one that changed and held is what
// stays down, which is why a move passes NoButton and a release holds nothing.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A high score file and a game for the windows that need them.
struct Surroundings {
  // The members are ready before this body runs, so the list is stored into a folder that exists.
  // Files takes its paths from folder, which must therefore stay declared first.
  Surroundings() { test::Store(files, test::GradedList()); }
  test::TempFolder folder;
  TopListFiles files = TopListFilesIn(folder.Path());
  GameState state;
};

// The titleStrip function casts without a check, so it must name the type that make builds in the
// same row.
struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<SkinnedWindow>(QWidget* owner, Surroundings& around)> make;
  std::function<ClickArea*(SkinnedWindow&)> titleStrip;
  QSize size;
};

class EveryDialog : public ::testing::TestWithParam<WindowCase> {};

TEST_P(EveryDialog, IsAFramelessDialogMovedByItsTitleStripAndClosedByEscape) {
  Surroundings around;
  QWidget owner;
  owner.setGeometry(200, 150, 530, 390);
  owner.show();
  // Declared after owner and around, so it is destroyed before both: the window leaves its owner
  // before the owner would delete it as a child, and the game state it works on is still there.
  const auto window = GetParam().make(&owner, around);
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window->windowType(), Qt::Dialog);
  EXPECT_EQ(window->size(), GetParam().size);
  window->CentreOnOwner();
  EXPECT_LE((window->geometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
  window->show();

  ClickArea* strip = GetParam().titleStrip(*window);
  const QPoint start = window->pos();
  // The right button makes the whole drag first, with the same distance, and must leave the window
  // where it was.
  SendMouse(strip, QEvent::MouseButtonPress, {100, 10}, Qt::RightButton, Qt::RightButton);
  SendMouse(strip, QEvent::MouseMove, {130, 22}, Qt::NoButton, Qt::RightButton);
  SendMouse(strip, QEvent::MouseButtonRelease, {130, 22}, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(window->pos(), start);
  SendMouse(strip, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(strip, QEvent::MouseMove, {130, 22}, Qt::NoButton, Qt::LeftButton);
  // From (100, 10) to (130, 22) is 30 across and 12 down. No release follows, so Escape comes
  // while the drag is still open.
  EXPECT_EQ(window->pos(), start + QPoint(30, 12));

  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryDialog,
    ::testing::Values(
        WindowCase{"frmMsg", [](QWidget* owner, Surroundings&) { return std::make_unique<frmMsg>(owner); },
                   [](SkinnedWindow& w) { return static_cast<frmMsg&>(w).imgTop; }, {290, 160}},
        WindowCase{"frmDialogNamePage",
                   [](QWidget* owner, Surroundings& t) {
                     return std::make_unique<frmDialog>(owner, ShowFormType::ShowPlayerInfo, t.state,
                                                        DialogServices{});
                   },
                   [](SkinnedWindow& w) { return static_cast<frmDialog&>(w).picTop; }, {305, 220}},
        WindowCase{"frmDialogUploadPage",
                   [](QWidget* owner, Surroundings& t) {
                     return std::make_unique<frmDialog>(owner, ShowFormType::ShowUpLoad, t.state, DialogServices{});
                   },
                   [](SkinnedWindow& w) { return static_cast<frmDialog&>(w).picTop; }, {305, 220}},
        WindowCase{"frmTopList",
                   [](QWidget* owner, Surroundings& t) {
                     // This window reads its rows from the list files, so default services would
                     // not do here.
                     DialogServices services;
                     services.files = t.files;
                     return std::make_unique<frmTopList>(owner, t.state, t.state, services);
                   },
                   [](SkinnedWindow& w) { return static_cast<frmTopList&>(w).Image1; }, {390, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomavert::test
