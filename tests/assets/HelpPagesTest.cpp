// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help page in every language: the same rules, tables and keys as the
// English one, in the reader's language.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "common/HelpFiles.h"

namespace pomavert {
namespace {

QString Page(std::string_view language) {
  QFile file(QStringLiteral(POMAVERT_INSTALL_DIR "/") + QString::fromStdString(HelpFileName(language)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The page's skeleton: its tags in order.
QStringList Tags(const QString& page) {
  QStringList tags;
  for (const auto& match : QRegularExpression(QStringLiteral("<(/?[a-z0-9]+)")).globalMatch(page)) tags << match.captured(1);
  return tags;
}

// The table cells that hold only numbers and formulas (levels, colours,
// points), which a translation must keep exactly as they are.
QStringList NumberCells(const QString& page) {
  QStringList cells;
  static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
  static const QRegularExpression notation(QStringLiteral("<i>S</i>|&[a-z]+;|\\s"));
  static const QRegularExpression digits(QStringLiteral("^\\d+$"));
  for (const auto& match : cell.globalMatch(page)) {
    QString bare = match.captured(1);
    if (digits.match(bare.remove(notation)).hasMatch()) cells << match.captured(1);
  }
  return cells;
}

// Words of the English page that a translation would only show if a
// paragraph or a row had been left untranslated.
const char* const kEnglishSentences[] = {"How to play", "Special balls", "What it does", "Click a ball",
                                         "empty cell", "Bomb blasts score nothing", "Shows this page"};

TEST(HelpPages, EachLanguageSaysAllTheEnglishPageSaysInItsOwnWords) {
  const QString english = Page({});
  ASSERT_FALSE(english.isEmpty()) << "no help.html in " POMAVERT_INSTALL_DIR;
  for (const char* sentence : kEnglishSentences) ASSERT_TRUE(english.contains(QLatin1String(sentence))) << sentence;
  ASSERT_GT(NumberCells(english).size(), 30);
  for (const std::string_view language : kHelpLanguages) {
    SCOPED_TRACE(std::string(language));
    const QString page = Page(language);
    ASSERT_FALSE(page.isEmpty()) << "not generated";
    QString tag = QString::fromUtf8(language.data(), static_cast<int>(language.size()));
    EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"") + tag.replace('_', '-') + QStringLiteral("\">")));
    EXPECT_EQ(Tags(page), Tags(english));
    EXPECT_EQ(NumberCells(page), NumberCells(english));
    for (const char* sentence : kEnglishSentences) EXPECT_FALSE(page.contains(QLatin1String(sentence))) << sentence;
  }
}

}  // namespace
}  // namespace pomavert
