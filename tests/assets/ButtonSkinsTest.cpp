// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every button's three skins: the size of its button, see-through corners
// of pure blue, and three faces that differ.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/ButtonTable.h"
#include "tests/assets/PictureChecks.h"

namespace pomavert::test {
namespace {

struct Button {
  const char* name;
  int width;
  int height;
};

const Button kButtons[] = {
    {"frmMain_cmdNewGame", 114, 30}, {"frmMain_cmdGameSet", 114, 30}, {"frmMain_cmdColse", 22, 18},
    {"frmMain_cmdMin", 21, 18},      {"frmMain_cmdTopList", 92, 30},  {"frmMain_cmdHelp", 92, 30},
    {"frmMain_cmdSaveSet", 292, 30}, {"frmDialog_cmdColse", 22, 18},  {"frmDialog_cmdYesNo0", 78, 26},
    {"frmDialog_cmdYesNo1", 78, 26}, {"frmDialog_cmdUp", 78, 26},     {"frmMsg_cmdColse", 22, 18},
    {"frmMsg_cmdYesNo0", 78, 26},    {"frmMsg_cmdYesNo1", 78, 26},    {"frmMsg_cmdYesNo2", 78, 26},
    {"frmTopList_cmdLevel0", 38, 26}, {"frmTopList_cmdLevel1", 38, 26}, {"frmTopList_cmdLevel2", 38, 26},
    {"frmTopList_cmdLevel3", 38, 26}, {"frmTopList_cmdLevel4", 38, 26}, {"frmTopList_cmdClear", 78, 26},
    {"frmTopList_cmdUpLoad", 78, 26}, {"frmTopList_cmdColse", 22, 18},
    {"frmMain_cmdReplay0", 36, 30},   {"frmMain_cmdReplay1", 36, 30},  {"frmMain_cmdReplay2", 36, 30},
    {"frmMain_cmdReplay3", 36, 30},   {"frmMain_cmdReplay4", 36, 30},  {"frmMain_cmdReplay5", 36, 30},
    {"frmMain_cmdReplay6", 36, 30},
};

const char* const kStates[] = {"up", "over", "down"};

QImage Skin(const Button& button, const char* state) {
  return BuiltInPicture(QStringLiteral("buttons/%1_%2.png").arg(button.name, state));
}

bool IsSkinKey(QRgb p) { return (p & 0xFFFFFF) == (kSkinKey & 0xFFFFFF); }

// The table the generator paints from and the windows load from holds
// exactly the program's buttons, at their sizes.
TEST(ButtonSkins, ButtonTableListsEveryButtonAtItsSize) {
  ASSERT_EQ(std::size(layout::kButtonTable), std::size(kButtons));
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    const layout::ButtonRow& row = layout::kButtonTable[i];
    EXPECT_EQ(layout::SkinBaseName(row), kButtons[i].name);
    EXPECT_EQ(row.width, kButtons[i].width) << kButtons[i].name;
    EXPECT_EQ(row.height, kButtons[i].height) << kButtons[i].name;
  }
}

TEST(ButtonSkins, HaveTheButtonsSizeAndPureBlueCornersOnly) {
  for (const Button& button : kButtons)
    for (const char* state : kStates) {
      SCOPED_TRACE(std::string(button.name) + "_" + state);
      const QImage skin = Skin(button, state);
      ASSERT_EQ(skin.size(), QSize(button.width, button.height));
      const int w = button.width - 1, h = button.height - 1;
      EXPECT_TRUE(IsSkinKey(skin.pixel(0, 0)));
      EXPECT_TRUE(IsSkinKey(skin.pixel(w, 0)));
      EXPECT_TRUE(IsSkinKey(skin.pixel(0, h)));
      EXPECT_TRUE(IsSkinKey(skin.pixel(w, h)));
      // Blue only in the rounded corners: never in the face, never a stray pixel.
      for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x) {
          if (!IsSkinKey(skin.pixel(x, y))) continue;
          const int cornerDistance = std::max(std::min(x, w - x), std::min(y, h - y));
          EXPECT_LE(cornerDistance, 7) << "blue at " << x << "," << y;
        }
    }
}

TEST(ButtonSkins, ThreeStatesLookDifferent) {
  for (const Button& button : kButtons) {
    SCOPED_TRACE(button.name);
    const QImage up = Skin(button, "up");
    const QImage over = Skin(button, "over");
    const QImage down = Skin(button, "down");
    const QRect all(0, 0, button.width, button.height);
    const int enough = button.width * button.height / 4;
    EXPECT_GT(CountDifferent(up, all, over, all), enough);
    EXPECT_GT(CountDifferent(up, all, down, all), enough);
    EXPECT_GT(CountDifferent(over, all, down, all), enough);
  }
}

TEST(ButtonSkins, WordedButtonsCarryTheirWordsAndLevelButtonsLeaveRoomForTheirDigit) {
  // Words are drawn in white over the blue face: many near-white pixels in
  // the middle band. The level buttons write their own digit, so their
  // middle is plain.
  auto whiteInMiddle = [](const QImage& skin) {
    int count = 0;
    for (int y = skin.height() / 4; y < 3 * skin.height() / 4; ++y)
      for (int x = 4; x < skin.width() - 4; ++x)
        if (qRed(skin.pixel(x, y)) > 235 && qGreen(skin.pixel(x, y)) > 235 && qBlue(skin.pixel(x, y)) > 235)
          ++count;
    return count;
  };
  for (const char* worded : {"frmMain_cmdNewGame", "frmMain_cmdSaveSet", "frmMsg_cmdYesNo2", "frmDialog_cmdUp"}) {
    const Button* button = std::find_if(std::begin(kButtons), std::end(kButtons),
                                        [&](const Button& b) { return std::string(b.name) == worded; });
    EXPECT_GT(whiteInMiddle(Skin(*button, "up")), 15) << worded;
  }
  // The replay's controls carry their white symbols, each its own.
  std::vector<QImage> symbols;
  for (int k : {0, 1, 4, 5, 6}) {
    const QImage skin = Skin(kButtons[23 + k], "up");
    EXPECT_GT(whiteInMiddle(skin), 15) << kButtons[23 + k].name;
    for (const QImage& other : symbols) EXPECT_NE(skin, other) << kButtons[23 + k].name;
    symbols.push_back(skin);
  }
  const QImage level = Skin(kButtons[15], "up");
  const QRgb middle = level.pixel(19, 13);
  for (int x = 12; x <= 26; ++x) EXPECT_LE(ChannelDistance(level.pixel(x, 13), middle), 3) << x;
}

}  // namespace
}  // namespace pomavert::test
