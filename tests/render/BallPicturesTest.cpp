#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/ProgramFolder.h"
#include "platform/ui/ColorWord.h"
#include "render/BallPictures.h"

namespace pomavert {
namespace {

// An installation folder of its own for each test.
struct InstallFolder : ::testing::Test {
  QTemporaryDir folder;
  std::filesystem::path saved = ProgramFolder();

  InstallFolder() {
    QDir(folder.path()).mkpath("Image");
    SetProgramFolder(folder.path().toStdString());
  }
  ~InstallFolder() override { SetProgramFolder(saved); }

  void WriteBitmap(const QString& name, int w, int h, QRgb topLeft) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    image.setPixel(0, 0, topLeft);
    ASSERT_TRUE(image.save(folder.path() + "/Image/" + name, "BMP"));
  }
};

TEST_F(InstallFolder, BallSheetSetsTheKeyFromItsTopLeftPixel) {
  WriteBitmap("mainball1.bmp", 216, 396, qRgb(10, 20, 30));
  GameState state;
  state.BallSet = 1;
  QImage picBall;
  ASSERT_TRUE(LoadBallSheet(state, picBall));
  EXPECT_EQ(picBall.size(), QSize(216, 396));
  EXPECT_EQ(state.MaskColor, RgbWord(10, 20, 30));
  EXPECT_EQ(picBall.format(), QImage::Format_RGB32);
}

TEST_F(InstallFolder, MissingSheetLeavesPictureAndKeyAndSaysWhy) {
  GameState state;
  state.MaskColor = RgbWord(128, 128, 64);
  QImage picBall(5, 5, QImage::Format_RGB32);
  QString error;
  EXPECT_FALSE(LoadBallSheet(state, picBall, &error));
  EXPECT_EQ(picBall.size(), QSize(5, 5));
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
  QImage strip;
  EXPECT_TRUE(LoadDisappearStrip(13, strip));
  EXPECT_EQ(strip.size(), QSize(612, 36));
  EXPECT_FALSE(LoadDisappearStrip(14, strip));
  EXPECT_EQ(strip.size(), QSize(612, 36));
}

}  // namespace
}  // namespace pomavert
