// The generated art meets the sizes, key colours and frame places the
// drawing code relies on. Skipped where the build has no generated art.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "render/BallPictures.h"
#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"
#include "render/StoredButtons.h"

namespace pomavert {
namespace {

// Only the last test reads from this folder; the first two take their pictures from the build
// itself, so each group is skipped on its own condition.
const QString kInstall = POMAVERT_TEST_INSTALL_DIR;
constexpr QRgb kKey = qRgb(128, 128, 64);

// Compares colours without their alpha byte, so a pixel matches whatever its opacity. QRect's
// bottom and right are the last row and column inside the area, hence the <= tests. The area must
// lie within the image; an empty one counts as all of the colour.
bool AllOf(const QImage& image, QRect area, QRgb colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) return false;
  return true;
}

bool AnyNot(const QImage& image, QRect area, QRgb colour) { return !AllOf(image, area, colour); }

TEST(ArtContract, BuiltInPicturesHaveTheirSizes) {
  // One picture stands for the whole generated set: once it is present, any other that is absent
  // fails the test instead of skipping it.
  if (!HasBuiltInPicture("back.png")) GTEST_SKIP() << "built without the generated pictures";
  const struct {
    const char* name;
    QSize size;
  } pictures[] = {{"blast.png", {396, 36}}, {"disappear.png", {612, 36}}, {"back.png", {72, 36}},
                  {"nomove.png", {36, 36}}, {"digits.png", {210, 26}},    {"next.png", {108, 36}},
                  {"main.png", {530, 390}}, {"options.png", {324, 324}},  {"face.png", {150, 150}},
                  {"pupil.png", {4, 4}},    {"title.png", {26, 25}}};
  for (const auto& p : pictures) EXPECT_EQ(BuiltInPicture(p.name).size(), p.size) << p.name;
  // Strips on the key; their frames hold something.
  const QImage blast = BuiltInPicture("blast.png");
  const QImage disappear = BuiltInPicture("disappear.png");
  EXPECT_EQ(blast.pixel(0, 0) & 0xFFFFFF, kKey & 0xFFFFFF);
  EXPECT_EQ(disappear.pixel(0, 0) & 0xFFFFFF, kKey & 0xFFFFFF);
  EXPECT_TRUE(AnyNot(disappear, QRect(0, 0, 36, 36), kKey));
  // Frames are 36 pixels wide, so this is the fifth of the strip's eleven, x from 144 to 179.
  EXPECT_TRUE(AnyNot(blast, QRect(36 * 4, 0, 36, 36), kKey));
  // The digits stand on the score display's colour.
  EXPECT_EQ(BuiltInPicture("digits.png").pixel(0, 0) & 0xFFFFFF, qRgb(0, 88, 131) & 0xFFFFFF);
}

TEST(ArtContract, EveryProgramButtonHasThreeSkinsOfItsSizeWithBlueCorners) {
  if (!HasBuiltInPicture("back.png")) GTEST_SKIP() << "built without the generated pictures";
  const struct {
    const char* window;
    const char* control;
    int index;
    QSize size;
  } buttons[] = {{"frmMain", "cmdNewGame", -1, {114, 30}}, {"frmMain", "cmdColse", -1, {22, 18}},
                 {"frmMain", "cmdMin", -1, {21, 18}},      {"frmMain", "cmdHelp", -1, {92, 30}},
                 {"frmMain", "cmdSaveSet", -1, {292, 30}}, {"frmDialog", "cmdYesNo", 1, {78, 26}},
                 {"frmMsg", "cmdYesNo", 2, {78, 26}},      {"frmTopList", "cmdLevel", 3, {38, 26}},
                 {"frmTopList", "cmdUpLoad", -1, {78, 26}}};
  for (const auto& b : buttons) {
    const QString base = ButtonSkinBase(b.window, b.control, b.index);
    for (const char* state : {"up", "over", "down"}) {
      const QString name = "buttons/" + base + "_" + state + ".png";
      // Stops the test here, because the pixel reads below need a real picture.
      ASSERT_TRUE(HasBuiltInPicture(name)) << name.toStdString();
      const QImage skin = BuiltInPicture(name);
      EXPECT_EQ(skin.size(), b.size) << name.toStdString();
      // Pure blue is the buttons' see-through colour, unlike the key of the strips and balls. Two
      // opposite corners are sampled.
      EXPECT_EQ(skin.pixel(0, 0) & 0xFFFFFF, 0x0000FF) << name.toStdString();
      EXPECT_EQ(skin.pixel(skin.width() - 1, skin.height() - 1) & 0xFFFFFF, 0x0000FF);
    }
    // Loading the button gives it its skin's size.
    ButtonEx button;
    ASSERT_TRUE(LoadStoredButton(button, b.window, b.control, b.index));
    EXPECT_EQ(button.size(), b.size);
  }
}

TEST(ArtContract, InstalledBallSheetAndStripsFollowTheirLayout) {
  if (!QFile::exists(kInstall + "/Image/mainball1.bmp")) GTEST_SKIP() << "no generated installation";
  const QImage sheet = LoadPictureFile((kInstall + "/Image/mainball1.bmp").toStdString());
  // Six frames across and eleven rows down, 36 pixels each. The fixed rectangles below rely on
  // this size, so a wrong one ends the test.
  ASSERT_EQ(sheet.size(), QSize(216, 396));
  EXPECT_EQ(sheet.pixel(0, 0) & 0xFFFFFF, kKey & 0xFFFFFF);
  // Rows count from 1, so row 11 starts at y = 360. Row 9 is not checked.
  for (int row : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) {
    EXPECT_TRUE(AnyNot(sheet, QRect(0, 36 * (row - 1), 36, 36), kKey)) << "row " << row << " frame 1";
    // x = 180 is frame 6, where the board finds its fixed balls: code 13 is drawn from row 3,
    // frame 6. Rows 10 and 11 are checked for frame 1 only.
    if (row <= 8) {
      EXPECT_TRUE(AnyNot(sheet, QRect(180, 36 * (row - 1), 36, 36), kKey)) << "row " << row;
    }
  }
  for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21}) {
    const QString path = kInstall + "/Image/ball" + QString::number(code) + ".bmp";
    const QImage strip = LoadPictureFile(path.toStdString());
    // Seventeen frames of 36 pixels for each code.
    ASSERT_EQ(strip.size(), QSize(612, 36)) << path.toStdString();
    EXPECT_EQ(strip.pixel(0, 0) & 0xFFFFFF, kKey & 0xFFFFFF) << path.toStdString();
  }
}

}  // namespace
}  // namespace pomavert
