// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A painted word that does not fit its plate at the plate's size is painted
// whole in a smaller size or the narrow face, never below the smallest
// legible size; a word that fits keeps the plate's own size and face.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>

#include "assets/generator/Art.h"

namespace pomavert::test {
namespace {

using art::FittingFont;

// The fonts are measured by the toolkit's font database, which needs an
// application.
void NeedFonts() {
  static int argc = 1;
  static char name[] = "assets_tests";
  static char* argv[] = {name, nullptr};
  if (!QGuiApplication::instance()) static QGuiApplication app(argc, argv);
}

constexpr int kOneLine = Qt::AlignCenter;
constexpr int kWrapped = Qt::AlignCenter | Qt::TextWordWrap;

struct FitCase {
  const char* name;
  const char* text;
  QRectF box;
  int pixels;
  int flags;
};

class FittingFontTest : public ::testing::TestWithParam<FitCase> {};

// Cases that fit somehow: the face chosen holds the text whole in the box,
// is no larger than asked and no smaller than legible.
TEST_P(FittingFontTest, PaintsTheWholeWordInTheBox) {
  NeedFonts();
  const FitCase& c = GetParam();
  const QFont asked = art::Sans(c.pixels);
  const std::optional<QFont> chosen = FittingFont(c.box, QString::fromUtf8(c.text), asked, c.flags);
  ASSERT_TRUE(chosen.has_value());
  const QRectF needed = QFontMetricsF(*chosen).boundingRect(c.box, c.flags, QString::fromUtf8(c.text));
  EXPECT_LE(needed.width(), c.box.width() + 0.5);
  EXPECT_LE(needed.height(), c.box.height() + 0.5);
  EXPECT_LE(chosen->pixelSize(), c.pixels);
  EXPECT_GE(chosen->pixelSize(), art::SmallestLegibleSize(c.pixels));
  EXPECT_EQ(chosen->bold(), asked.bold());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FittingFontTest,
    ::testing::Values(FitCase{"LevelBesideTheLevelButtons", "Уровень", QRectF(8, 32, 46, 26), 12, kOneLine},
                      FitCase{"UploadPlate", "Отправить", QRectF(5, 0, 68, 26), 13, kOneLine},
                      FitCase{"NextAboveThePreview", "СЛЕДУЮЩИЕ", QRectF(0, 0, 74, 18), 12, kOneLine},
                      FitCase{"WrappedSentence", "Ваш результат попадёт в таблицу рекордов этого уровня.",
                              QRectF(0, 96, 200, 30), 11, kWrapped}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FittingFont, AWordThatFitsKeepsItsSizeAndFace) {
  NeedFonts();
  const QFont asked = art::Sans(13);
  const std::optional<QFont> chosen = FittingFont(QRectF(0, 0, 114, 30), QStringLiteral("New Game"), asked, kOneLine);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, asked);
}

TEST(FittingFont, AWordTooLongEvenNarrowAtTheSmallestSizeIsNotFitted) {
  NeedFonts();
  EXPECT_FALSE(FittingFont(QRectF(0, 0, 40, 18), QStringLiteral("Звуковые эффекты"), art::Sans(12), kOneLine));
  EXPECT_FALSE(FittingFont(QRectF(0, 0, 120, 12), QStringLiteral("Слишком длинная фраза для двух строк этого места"),
                           art::Sans(11), kWrapped));
}

TEST(FittingFont, TheNarrowFaceComesBeforeASmallerSize) {
  NeedFonts();
  // "Уровень" needs a little more than 46 pixels at 12: the narrow face at
  // 12 holds it, so the size stays.
  const std::optional<QFont> chosen = FittingFont(QRectF(0, 0, 46, 26), QStringLiteral("Уровень"), art::Sans(12),
                                                  kOneLine);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->pixelSize(), 12);
  EXPECT_EQ(chosen->family(), QStringLiteral("Liberation Sans Narrow"));
}

TEST(FittingFont, TheSmallestLegibleSize) {
  EXPECT_EQ(art::SmallestLegibleSize(17), 13);
  EXPECT_EQ(art::SmallestLegibleSize(12), 9);
  EXPECT_EQ(art::SmallestLegibleSize(10), 9);
  EXPECT_EQ(art::SmallestLegibleSize(8), 8);  // a size already under the floor is not shrunk further
}

}  // namespace
}  // namespace pomavert::test
