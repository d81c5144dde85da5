// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom: the window shows every pixel as zoom x zoom device pixels, from
// the doubled pictures, while positions, clicks and the title drag stay in
// the window's own pixels.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "TurnFixture.h"
#include "WindowFixture.h"
#include "render/ClickArea.h"
#include "platform/ui/PictureSurface.h"
#include "platform/ui/Zoom.h"
#include "scores/IniFile.h"
#include "scores/Settings.h"

namespace pomavert::test {
namespace {

const SavedGame kBallInTheCorner = SavedGameWithBoard(
    {".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
     "........3"});

// A mouse event as the screen reports it: in device pixels of the window.
void DeviceMouse(QWindow* window, QPointF devicePixel, QEvent::Type type, Qt::MouseButtons held,
                 Qt::MouseButton button) {
  const QPointF global = devicePixel + QPointF(window->position() * CurrentZoom());
  QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
      window, devicePixel, global, held, button, type);
}

void DeviceClick(QWindow* window, QPointF devicePixel) {
  DeviceMouse(window, devicePixel, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  DeviceMouse(window, devicePixel, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
}

class ZoomTest : public WindowTest {
 protected:
  ~ZoomTest() override { ApplyZoom(1); }

  void OpenAtZoom(int zoom) {
    install.WriteSavedGame(kBallInTheCorner);
    Open("[Settings]\nAutoSave=True\nZoom=" + std::to_string(zoom) + "\n");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
};

TEST(Zoom, TheLargestThatLeavesTheWindowWithinTwoThirdsOfTheScreen) {
  const struct {
    int screenHeight, zoom;
  } cases[] = {{600, 1}, {1080, 1}, {1169, 1}, {1170, 2}, {1440, 2}, {1754, 2}, {1755, 3}, {2160, 3}, {4320, 3}};
  for (const auto& c : cases) EXPECT_EQ(ZoomFittingScreen(c.screenHeight, 390), c.zoom) << c.screenHeight;
}

// The last device pixel of cell (9, 9) lies a fraction of a window pixel
// before the board's edge: it still selects (9, 9).
TEST_F(ZoomTest, AClickOnTheLastDevicePixelOfTheLastCellSelectsIt) {
  for (int zoom : {2, 3}) {
    OpenAtZoom(zoom);
    ASSERT_EQ(window->devicePixelRatioF(), zoom);
    ASSERT_EQ(window->size(), QSize(530, 390));
    const QPoint lastPixel = window->picMain->mapTo(window.get(), QPoint(323, 323));
    DeviceClick(window->windowHandle(), QPointF(zoom * lastPixel) + QPointF(zoom - 1, zoom - 1));
    EXPECT_TRUE(state.BallSelected) << zoom;
    EXPECT_EQ(state.SelectedCell, 99) << zoom;
    window.reset();
  }
}

TEST_F(ZoomTest, TheTitleDragMovesTheWindowByThePointersMovement) {
  OpenAtZoom(2);
  window->move(100, 80);
  const QPoint start = window->pos();
  QWindow* handle = window->windowHandle();
  DeviceMouse(handle, {401, 21}, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  DeviceMouse(handle, {461, 51}, QEvent::MouseMove, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ((window->pos() - start) * 2, QPoint(60, 30)) << "in device pixels, as the pointer moved";
}

// The board on the screen is the doubled image, pixel for pixel: sharp, not
// the plain image enlarged.
TEST_F(ZoomTest, TheBoardIsShownFromItsDoubledImage) {
  OpenAtZoom(2);
  const QImage shown = window->picMain->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(648, 648));
  EXPECT_EQ(shown, window->picMain->Image2x());
  EXPECT_NE(shown, window->picMain->Image().scaled(648, 648)) << "not the plain board enlarged";
}

// At zoom 1 the board keeps no doubled image (nor reads the doubled
// pictures); zoomed in later, it is drawn again from them, as sharp as a
// board that started zoomed, and the score display as well.
TEST_F(ZoomTest, ABoardZoomedInLaterIsDrawnAgainFromTheDoubledPictures) {
  OpenAtZoom(1);
  for (PictureSurface* surface : {window->picMain, window->picNext, window->picScore})
    EXPECT_TRUE(surface->Image2x().isNull()) << "nothing doubled at zoom 1";
  QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
  ASSERT_EQ(window->devicePixelRatioF(), 2);
  for (PictureSurface* surface : {window->picMain, window->picNext, window->picScore}) {
    const QImage plain = surface->Image();
    const QImage& doubled = surface->Image2x();
    ASSERT_EQ(doubled.size(), plain.size() * 2);
    EXPECT_NE(doubled, plain.scaled(plain.size() * 2)) << "not the plain picture enlarged";
  }
}

// Ctrl+Plus and Ctrl+Minus step the zoom between 1 and 3, keep it in
// set.ini, and the window keeps its size in its own pixels.
TEST_F(ZoomTest, ControlPlusAndMinusStepTheZoomAndKeepIt) {
  OpenAtZoom(1);
  const struct {
    Qt::Key key;
    int zoom;
  } steps[] = {{Qt::Key_Plus, 2}, {Qt::Key_Equal, 3}, {Qt::Key_Plus, 3}, {Qt::Key_Minus, 2},
               {Qt::Key_Minus, 1}, {Qt::Key_Minus, 1}};
  for (const auto& step : steps) {
    QTest::keyClick(window.get(), step.key, Qt::ControlModifier);
    EXPECT_EQ(CurrentZoom(), step.zoom);
    EXPECT_EQ(ReadZoom(SettingsFile()), step.zoom);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(530, 390));
    EXPECT_EQ(window->devicePixelRatioF(), step.zoom);
  }
}

}  // namespace
}  // namespace pomavert::test
