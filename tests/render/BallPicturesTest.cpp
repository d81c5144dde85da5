// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>

#include <QDir>
#include <QTemporaryDir>

#include "platform/ProgramFolder.h"
#include "platform/ui/ColorWord.h"
#include "render/BallPictures.h"

namespace pomavert {
namespace {

// An installation folder of its own for each test.
struct InstallFolder : ::testing::Test {
  // The directory is deleted when this member is destroyed, which happens after the destructor's
  // body has put the old program folder back.
  QTemporaryDir folder;
  // Initialised before the constructor's body runs, so it holds the folder that was set before
  // this test changed it.
  std::filesystem::path saved = ProgramFolder();

  InstallFolder() {
    // Saving an image does not create directories, so WriteBitmap needs this one to exist.
    QDir(folder.path()).mkpath("Image");
    SetProgramFolder(folder.path().toStdString());
  }
  ~InstallFolder() override { SetProgramFolder(saved); }

  // The top left pixel differs from the fill, so a test can tell which pixel the key was read
  // from. The format decides the file's contents whatever the name says. A failed save is reported
  // but only leaves this helper, not the calling test.
  void WriteBitmap(const QString& name, int w, int h, QRgb topLeft, const char* format = "BMP") {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    image.setPixel(0, 0, topLeft);
    ASSERT_TRUE(image.save(folder.path() + "/Image/" + name, format));
  }
};

TEST_F(InstallFolder, BallSheetSetsTheKeyFromItsTopLeftPixel) {
  WriteBitmap("mainball1.bmp", 216, 396, qRgb(10, 20, 30));
  GameState state;
  state.BallSet = 1;
  SharpImage picBall;
  ASSERT_TRUE(LoadBallSheet(state, state, picBall));
  EXPECT_EQ(picBall.x1.size(), QSize(216, 396));
  EXPECT_EQ(state.MaskColor, RgbWord(10, 20, 30));
  EXPECT_EQ(picBall.x1.format(), QImage::Format_RGB32);
}

// Pictures are read by the format their names give; a player's own sheet
// saved in another format under the same name is still read.
TEST_F(InstallFolder, SheetInAnotherFormatThanItsNameIsStillRead) {
  for (const char* format : {"PNG", "PPM"}) {
    WriteBitmap("mainball1.bmp", 216, 396, qRgb(40, 50, 60), format);
    // A fresh state and picture each round, so nothing loaded from the PNG can pass for the PPM.
    GameState state;
    state.BallSet = 1;
    SharpImage picBall;
    ASSERT_TRUE(LoadBallSheet(state, state, picBall)) << format;
    EXPECT_EQ(picBall.x1.size(), QSize(216, 396)) << format;
    EXPECT_EQ(state.MaskColor, RgbWord(40, 50, 60)) << format;
  }
  QFile garbage(folder.path() + "/Image/mainball1.bmp");
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The text begins with BM, the mark of a real bitmap, so a matching start alone must not be
  // enough to load it.
  garbage.write("BM not a picture at all");
  garbage.close();
  GameState state;
  SharpImage picBall;
  EXPECT_FALSE(LoadBallSheet(state, state, picBall));
}

TEST_F(InstallFolder, MissingSheetLeavesPictureAndKeyAndSaysWhy) {
  GameState state;
  state.MaskColor = RgbWord(128, 128, 64);
  // An odd size and a preset key make any change by the failed load visible.
  SharpImage picBall(QImage(5, 5, QImage::Format_RGB32));
  QString error;
  // BallSet is left at its default here, and the message is still expected to name mainball1.bmp.
  // The error argument is optional; the other tests leave it out.
  EXPECT_FALSE(LoadBallSheet(state, state, picBall, &error));
  EXPECT_EQ(picBall.x1.size(), QSize(5, 5));
  EXPECT_EQ(state.MaskColor, RgbWord(128, 128, 64));
  EXPECT_TRUE(error.contains("mainball1.bmp"));
}

TEST_F(InstallFolder, FilesAreNamedByBallSetAndCode) {
  GameState state;
  state.BallSet = 1;
  EXPECT_EQ(BallSheetPath(state), std::filesystem::path(folder.path().toStdString()) / "Image/mainball1.bmp");
  EXPECT_EQ(DisappearStripPath(5).filename(), "ball5.bmp");
  EXPECT_EQ(DisappearStripPath(21).filename(), "ball21.bmp");
  EXPECT_EQ(DisappearStripPath(13).parent_path().filename(), "Image");

  WriteBitmap("ball13.bmp", 612, 36, qRgb(128, 128, 64));
  SharpImage strip;
  EXPECT_TRUE(LoadDisappearStrip(13, strip));
  EXPECT_EQ(strip.x1.size(), QSize(612, 36));
  // There is no ball14.bmp in the folder, so this load fails and the strip from code 13 must stay
  // in place.
  EXPECT_FALSE(LoadDisappearStrip(14, strip));
  EXPECT_EQ(strip.x1.size(), QSize(612, 36));
}

// The doubled painting beside a picture file is used when it is exactly
// twice the size; any other file there is not the same picture, and the
// plain picture's pixels are doubled instead.
TEST_F(InstallFolder, DoubledFileBesideTheSheetIsUsedOnlyAtTwiceTheSize) {
  const struct {
    QSize doubledSize;
    // The misses are a width two pixels short, a file no larger than the plain sheet, and 0 by 0,
    // which stands for no doubled file.
    bool used;
  } cases[] = {{{432, 792}, true}, {{430, 792}, false}, {{216, 396}, false}, {{0, 0}, false}};
  for (const auto& c : cases) {
    // The folder is shared by all the cases, so without this the last one would still find the 216
    // by 396 file written before it.
    QFile::remove(folder.path() + "/Image/mainball1@2x.bmp");
    WriteBitmap("mainball1.bmp", 216, 396, qRgb(10, 20, 30));
    if (!c.doubledSize.isEmpty())
      WriteBitmap("mainball1@2x.bmp", c.doubledSize.width(), c.doubledSize.height(), qRgb(70, 80, 90));
    GameState state;
    state.BallSet = 1;
    SharpImage picBall;
    ASSERT_TRUE(LoadBallSheet(state, state, picBall));
    EXPECT_EQ(picBall.Doubled().size(), QSize(432, 792)) << c.doubledSize.width();
    // Only the top left pixel tells the two sources apart: 70, 80, 90 comes from the doubled file,
    // 10, 20, 30 from doubling the plain sheet.
    EXPECT_EQ(picBall.Doubled().pixel(0, 0), c.used ? qRgb(70, 80, 90) : qRgb(10, 20, 30)) << c.doubledSize.width();
    // When the plain sheet is doubled, pixel (3, 3) comes from its pixel (1, 1), outside the 2 by
    // 2 block that the corner pixel grows into.
    EXPECT_EQ(picBall.Doubled().pixel(3, 3), qRgb(1, 2, 3)) << "the rest of either picture";
    EXPECT_EQ(state.MaskColor, RgbWord(10, 20, 30)) << "the key comes from the plain sheet";
  }
}

}  // namespace
}  // namespace pomavert
