// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture also comes at twice the size ("@2x"), for screens with two
// device pixels to a pixel. The doubled picture must be the same picture:
// twice the size, the key colour where the plain one has it, the frames and
// cells in the same places, the same colours when shrunk back.

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tests/assets/PictureChecks.h"

namespace pomavert::test {
namespace {

struct Pair {
  QString name;
  QImage plain;
  QImage doubled;
  bool keyed;  // drawn through a key colour: its see-through shape must match
  QRgb key;
};

QString Doubled(const QString& name) {
  const qsizetype dot = name.lastIndexOf('.');
  return name.left(dot) + "@2x" + name.mid(dot);
}

std::vector<Pair> AllPairs() {
  std::vector<Pair> pairs;
  QStringList installed{"Image/mainball1.bmp"};
  for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21})
    installed << QStringLiteral("Image/ball%1.bmp").arg(code);
  for (const QString& name : installed)
    pairs.push_back({name, InstalledImage(name), InstalledImage(Doubled(name)), true, kSpriteKey});
  const QStringList sprites{"blast.png", "disappear.png"};
  const QStringList plainPictures{"back.png", "nomove.png", "digits.png", "next.png", "main.png",
                                  "options.png", "tick.png", "face.png", "pupil.png", "title.png",
                                  "dialog_top.png", "dialog_name.png", "dialog_upload.png",
                                  "msg.png", "toplist.png", "icon.png", "cursor_link.png"};
  for (const QString& name : sprites)
    pairs.push_back({name, BuiltInPicture(name), BuiltInPicture(Doubled(name)), true, kSpriteKey});
  for (const QString& name : plainPictures)
    pairs.push_back({name, BuiltInPicture(name), BuiltInPicture(Doubled(name)), false, 0});
  const QStringList buttons{"frmMain_cmdNewGame", "frmMain_cmdColse", "frmMain_cmdMin",
                            "frmMsg_cmdYesNo2", "frmTopList_cmdLevel0", "frmMain_cmdSaveSet"};
  for (const QString& button : buttons)
    for (const char* state : {"up", "over", "down"}) {
      const QString name = QStringLiteral("buttons/%1_%2.png").arg(button, state);
      pairs.push_back({name, BuiltInPicture(name), BuiltInPicture(Doubled(name)), true, kSkinKey});
    }
  return pairs;
}

bool IsKey(const QImage& image, int x, int y, QRgb key) {
  return (image.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF);
}

// Whether the pixel and its eight neighbours all are (or all are not) the key.
bool Settled(const QImage& image, int x, int y, QRgb key, bool keyed) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = std::clamp(x + dx, 0, image.width() - 1);
      const int ny = std::clamp(y + dy, 0, image.height() - 1);
      if (IsKey(image, nx, ny, key) != keyed) return false;
    }
  return true;
}

// The average of the 2 x 2 block of the doubled picture over plain pixel (x, y).
QRgb ShrunkPixel(const QImage& doubled, int x, int y) {
  int sum[4] = {0, 0, 0, 0};
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) {
      const QRgb p = doubled.pixel(2 * x + dx, 2 * y + dy);
      sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
    }
  return qRgba(sum[0] / 4, sum[1] / 4, sum[2] / 4, sum[3] / 4);
}

TEST(DoubledPictures, AreTwiceTheSize) {
  for (const Pair& pair : AllPairs()) {
    ASSERT_FALSE(pair.plain.isNull()) << pair.name.toStdString();
    ASSERT_FALSE(pair.doubled.isNull()) << Doubled(pair.name).toStdString();
    EXPECT_EQ(pair.doubled.size(), pair.plain.size() * 2) << pair.name.toStdString();
  }
}

// Away from the antialiased edges, a see-through pixel of the plain picture
// is four see-through pixels in the doubled one, and a drawn pixel four
// drawn ones: the balls, frames and corners sit where the plain ones do.
// Faint glows fade below the see-through threshold a little differently at
// each size, so one settled pixel in 500 may differ; a shifted or swapped
// frame differs in hundreds.
TEST(DoubledPictures, KeepTheKeyColourWhereThePlainPictureHasIt) {
  for (const Pair& pair : AllPairs()) {
    if (!pair.keyed || pair.doubled.size() != pair.plain.size() * 2) continue;
    EXPECT_TRUE(IsKey(pair.doubled, 0, 0, pair.key) == IsKey(pair.plain, 0, 0, pair.key))
        << pair.name.toStdString();
    int wrong = 0, settled = 0;
    for (int y = 0; y < pair.plain.height(); ++y)
      for (int x = 0; x < pair.plain.width(); ++x)
        for (bool keyed : {true, false}) {
          if (!Settled(pair.plain, x, y, pair.key, keyed)) continue;
          ++settled;
          for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
              if (IsKey(pair.doubled, 2 * x + dx, 2 * y + dy, pair.key) != keyed) ++wrong;
        }
    EXPECT_LE(wrong, settled / 500) << pair.name.toStdString() << " of " << settled;
  }
}

// Shrunk back, every 36-pixel cell of the doubled picture has the colours
// of the same cell of the plain one: no frame moved, swapped or redrawn.
TEST(DoubledPictures, ShrunkBackMatchThePlainPictureCellByCell) {
  constexpr int kCell = 36;
  for (const Pair& pair : AllPairs()) {
    if (pair.doubled.size() != pair.plain.size() * 2) continue;
    for (int top = 0; top < pair.plain.height(); top += kCell)
      for (int left = 0; left < pair.plain.width(); left += kCell) {
        long difference = 0, pixels = 0;
        for (int y = top; y < std::min(top + kCell, pair.plain.height()); ++y)
          for (int x = left; x < std::min(left + kCell, pair.plain.width()); ++x) {
            const QRgb a = pair.plain.pixel(x, y), b = ShrunkPixel(pair.doubled, x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            ++pixels;
          }
        EXPECT_LT(difference / pixels, 24)
            << pair.name.toStdString() << " cell at (" << left << ", " << top << ")";
      }
  }
}

}  // namespace
}  // namespace pomavert::test
