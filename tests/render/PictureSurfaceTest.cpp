// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/ui/HelpWindow.h"
#include "platform/ui/OpenLink.h"
#include "platform/ui/PictureSurface.h"

namespace pomavert {
namespace {

TEST(PictureSurface, KeepsWhatIsDrawnWhileHiddenAndClearRestoresColourAndPicture) {
  QWidget window;
  window.resize(200, 200);
  PictureSurface surface(&window);
  surface.SetBounds(10, 10, 108, 36);
  surface.SetBackColor(RgbWord(0, 0, 128));
  // Smaller than the 108 x 36 surface, so that after Clear the point (20, 20) shows the picture
  // and (50, 5), to the right of it, shows the back colour.
  QImage background(36, 36, QImage::Format_RGB32);
  background.fill(qRgb(9, 9, 9));
  surface.SetBackgroundPicture(background);
  window.show();

  surface.Image().setPixel(50, 5, qRgb(1, 2, 3));
  surface.hide();
  // Written while the widget is hidden. The pixel must be there after show(), both in the stored
  // image and in what the widget paints.
  surface.Image().setPixel(51, 5, qRgb(4, 5, 6));
  surface.show();
  EXPECT_EQ(surface.Point(50, 5), RgbWord(1, 2, 3));
  EXPECT_EQ(surface.Point(51, 5), RgbWord(4, 5, 6));
  // The mask drops the alpha byte, which may differ between the grabbed image and qRgb, and leaves
  // the colour to be compared.
  EXPECT_EQ(surface.grab().toImage().pixel(51, 5) & 0xFFFFFF, qRgb(4, 5, 6) & 0xFFFFFF);

  surface.Clear();
  EXPECT_EQ(surface.Point(50, 5), RgbWord(0, 0, 128));
  EXPECT_EQ(surface.Point(20, 20), RgbWord(9, 9, 9));
  // Column 200 is outside the 108-pixel width, and a point outside reads as -1 instead of a
  // colour.
  EXPECT_EQ(surface.Point(200, 5), -1);
}

TEST(PictureSurface, CopiesOpaquelyAndTakesAPicturesSize) {
  PictureSurface surface;
  QImage picture(216, 396, QImage::Format_ARGB32);
  picture.fill(qRgba(10, 20, 30, 0));  // an alpha channel counts for nothing
  surface.SetPicture(picture);
  EXPECT_EQ(surface.size(), QSize(216, 396));
  EXPECT_EQ(surface.Point(0, 0), RgbWord(10, 20, 30));

  QImage source(4, 4, QImage::Format_RGB32);
  source.fill(qRgb(7, 7, 7));
  // Takes the 2 x 2 area at (1, 1) of the source to (100, 100). Pixels 100 and 101 change in both
  // directions, while (102, 102) keeps the colour of the picture set before.
  surface.CopyFrom(source, 1, 1, 2, 2, 100, 100);
  EXPECT_EQ(surface.Point(100, 100), RgbWord(7, 7, 7));
  EXPECT_EQ(surface.Point(101, 101), RgbWord(7, 7, 7));
  EXPECT_EQ(surface.Point(102, 102), RgbWord(10, 20, 30));
}

// A picture whose doubled painting is a flat colour, unlike its plain one
// doubled, and that counts how often that painting is read.
SharpImage CountedPicture(QSize size, QRgb plain, QRgb doubled, int* reads) {
  QImage x1(size, QImage::Format_RGB32);
  x1.fill(plain);
  // The doubled painting is made when the callback runs, and each run adds one to the counter. The
  // counter is held by pointer, so it must outlive the picture; size and colour are copied into
  // the callback.
  return SharpImage(x1, [size, doubled, reads] {
    ++*reads;
    QImage x2(size * 2, QImage::Format_RGB32);
    x2.fill(doubled);
    return x2;
  });
}

// On a plain screen a surface keeps no doubled image and has no doubled
// picture read. Once it keeps one, that starts from what the surface holds:
// its background or picture sharp, anything drawn since enlarged.
TEST(PictureSurface, KeepsADoubledImageOnlyOnceAskedAndStartsItFromWhatItHolds) {
  // Enlarging the plain painting would give kPlain, so finding kSharp in the doubled image proves
  // that the real doubled painting was used. kInk stands for something drawn afterwards.
  constexpr QRgb kPlain = qRgb(10, 10, 10), kSharp = qRgb(200, 0, 0), kInk = qRgb(0, 90, 0);
  enum class Holding { Background, Picture, Drawing };
  const struct {
    Holding holding;
    QRgb doubledCorner;
  } cases[] = {{Holding::Background, kSharp}, {Holding::Picture, kSharp}, {Holding::Drawing, kInk}};
  for (const auto& c : cases) {
    int reads = 0;
    const SharpImage picture = CountedPicture({36, 36}, kPlain, kSharp, &reads);
    PictureSurface surface;
    surface.SetBounds(0, 0, 36, 36);
    surface.SetBackgroundPicture(picture);
    surface.Clear();
    if (c.holding == Holding::Picture) surface.SetPicture(picture);
    // This writes straight into the plain image, for which no doubled painting exists, so the
    // doubled image can get the ink just by enlarging.
    if (c.holding == Holding::Drawing) surface.Image().fill(kInk);
    const int holding = static_cast<int>(c.holding);
    // Checked before KeepDoubled: setting, clearing and showing pictures up to here must neither
    // create the second image nor run the callback.
    EXPECT_TRUE(surface.Image2x().isNull()) << holding;
    EXPECT_EQ(reads, 0) << holding;

    surface.KeepDoubled();
    ASSERT_EQ(surface.Image2x().size(), QSize(72, 72)) << holding;
    EXPECT_EQ(surface.Image2x().pixel(0, 0), c.doubledCorner) << holding;
    // The 4 x 4 copy at (10, 10) covers 20..27 in the doubled image, so (21, 21) lies inside it
    // and must be sharp. The plain image gets the plain colour at (11, 11).
    surface.CopyFrom(CountedPicture({4, 4}, kPlain, kSharp, &reads), 0, 0, 4, 4, 10, 10);
    EXPECT_EQ(surface.Image2x().pixel(21, 21), kSharp) << "drawn in step from now on";
    EXPECT_EQ(surface.Point(11, 11), RgbWord(10, 10, 10));
  }
}

// A new size keeps what the surface holds in the part that remains, and
// the new part takes the background colour, in both images.
TEST(PictureSurface, ANewSizeKeepsWhatRemains) {
  constexpr QRgb kInk = qRgb(0, 90, 0);
  PictureSurface surface;
  surface.SetBackColor(RgbWord(200, 200, 0));
  surface.SetBounds(0, 0, 30, 20);
  surface.KeepDoubled();
  // The rectangle is given in plain units. It fills the whole 30 x 20 surface and, in the doubled
  // image, 60 x 40 pixels.
  surface.Paint([](QPainter& painter) { painter.fillRect(0, 0, 30, 20, kInk); });

  // Columns 0..29 keep the ink and 30..39 are new. In the doubled image the border falls between
  // 59 and 60, and the last kept row is 19.
  surface.SetBounds(0, 0, 40, 10);  // wider and lower
  ASSERT_EQ(surface.Image().size(), QSize(40, 10));
  ASSERT_EQ(surface.Image2x().size(), QSize(80, 20));
  EXPECT_EQ(surface.Image().pixel(29, 9), kInk);
  EXPECT_EQ(surface.Image().pixel(30, 0), qRgb(200, 200, 0));
  EXPECT_EQ(surface.Image2x().pixel(59, 19), kInk);
  EXPECT_EQ(surface.Image2x().pixel(60, 0), qRgb(200, 200, 0));

  // Row 10 held ink at the first size but was cut off by the lower one. It comes back in the back
  // colour, since what a smaller size drops is not restored.
  surface.SetBounds(0, 0, 40, 30);  // and back taller
  EXPECT_EQ(surface.Image().pixel(0, 9), kInk);
  EXPECT_EQ(surface.Image().pixel(0, 10), qRgb(200, 200, 0));
}

// The board's lock: a disabled surface drops clicks; they do not reach the
// window either, and nothing is queued for later.
TEST(PictureSurface, DisabledSurfaceReceivesNoMouseEvents) {
  QWidget window;
  window.resize(400, 400);
  PictureSurface surface(&window);
  surface.SetBounds(10, 10, 100, 100);
  window.show();
  // The clicks below go through the native window, which has to be exposed before they are sent.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy downs(&surface, &PictureSurface::MouseDown);
  QSignalSpy clicks(&surface, &PictureSurface::Click);

  surface.setEnabled(false);
  // Sent to the window, not to the surface, so that Qt's own routing decides who receives it. The
  // surface starts at (10, 10), so (30, 40) in the window is (20, 30) on the surface.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
  surface.setEnabled(true);
  // Runs the event loop with the surface enabled again, so a click held back during the lock would
  // show up in the counts now.
  QTest::qWait(1);
  EXPECT_EQ(downs.count(), 0);
  EXPECT_EQ(clicks.count(), 0);

  // The same spot once enabled, which shows that the earlier click would have hit. MouseDown
  // reports 2 for the right button, 1 for Shift, then the position relative to the surface.
  QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::ShiftModifier, QPoint(30, 40));
  ASSERT_EQ(downs.count(), 1);
  EXPECT_EQ(downs[0][0].toInt(), 2);
  EXPECT_EQ(downs[0][1].toInt(), 1);
  EXPECT_EQ(downs[0][2].toInt(), 20);
  EXPECT_EQ(downs[0][3].toInt(), 30);
}

TEST(OpenLink, OnlyWebAndMailAddressesAreOpenable) {
  const struct {
    const char* address;
    bool openable;
  } cases[] = {{"http://127.0.0.1:8080/pomavert/toplist.asp?level=1", true},
               {"https://example.org/", true},
               {"mailto:help@example.org?subject=about pomavert 1.0", true},
               {"file:///etc/passwd", false},
               {"/usr/bin/xterm", false},
               {"javascript:alert(1)", false},
               {"http://", false},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(IsOpenableLink(c.address), c.openable) << c.address;
  EXPECT_EQ(SupportMailLink("help@example.org"), "mailto:help@example.org?subject=about pomavert 1.0");
  // OpenLink must refuse such an address itself and report false, so a caller that skips
  // IsOpenableLink still opens nothing.
  EXPECT_FALSE(OpenLink("file:///etc/passwd"));
}

}  // namespace
}  // namespace pomavert

namespace pomavert {
namespace {

TEST(HelpWindow, ShowsTheHelpPageOrReportsThatItIsMissing) {
  QTemporaryDir folder;
  QWidget owner;
  // The page does not exist yet. The call must return false and leave no browser under the owner.
  EXPECT_FALSE(ShowHelpWindow(&owner, folder.path() + "/help.html"));
  EXPECT_EQ(owner.findChildren<QTextBrowser*>().size(), 0);

  QFile page(folder.path() + "/help.html");
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><body><h1>How to play</h1><p>Lines of five vanish.</p></body></html>");
  page.close();
  ASSERT_TRUE(ShowHelpWindow(&owner, page.fileName()));
  ASSERT_TRUE(ShowHelpWindow(&owner, page.fileName()));  // the same window again
  // The window is looked up among the owner's children. Two successful calls must leave one
  // browser there, so the second call has to reuse the first window.
  const auto browsers = owner.findChildren<QTextBrowser*>();
  ASSERT_EQ(browsers.size(), 1);
  EXPECT_TRUE(browsers[0]->toPlainText().contains("Lines of five vanish."));
  EXPECT_TRUE(browsers[0]->window()->isVisible());
  EXPECT_STREQ(kHelpMissingMessage, "Sorry,can't open the help file.");
}

}  // namespace
}  // namespace pomavert
