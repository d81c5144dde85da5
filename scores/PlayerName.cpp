// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/PlayerName.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <array>
#include <utility>

#include "platform/CodePage.h"

namespace pomavert {
namespace {

// Letters whose accent is part of the letter (no decomposition drops it).
constexpr std::array<std::pair<char32_t, const char*>, 16> kStrokedLetters = {{
    {0x0141, "L"}, {0x0142, "l"}, {0x0110, "D"}, {0x0111, "d"}, {0x0126, "H"}, {0x0127, "h"},
    {0x0131, "i"}, {0x0166, "T"}, {0x0167, "t"}, {0x014A, "N"}, {0x014B, "n"}, {0x0138, "q"},
    {0x0180, "b"}, {0x0197, "I"}, {0x01B5, "Z"}, {0x01B6, "z"},
}};

// Russian, Ukrainian, Belarusian and Serbian letters in a plain Latin
// spelling, lower case U+0430..U+044F first.
constexpr std::array<const char*, 32> kCyrillic = {
    "a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya"};
// U+0450..U+045F.
constexpr std::array<const char*, 16> kCyrillicMore = {
    "e", "e", "dj", "g", "ye", "dz", "i", "yi", "j", "lj", "nj", "c", "k", "i", "u", "dzh"};
// Greek lower case U+03B1..U+03C9.
constexpr std::array<const char*, 25> kGreek = {
    "a", "v", "g", "d", "e", "z", "i", "th", "i", "k", "l", "m", "n", "x", "o", "p",
    "r", "s", "s", "t", "y", "f", "ch", "ps", "o"};

QString Capitalised(const char* latin, bool upper) {
  QString text = QString::fromLatin1(latin);
  if (upper && !text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// A Latin spelling of one Greek or Cyrillic letter; null when it is neither.
QString Transliterated(char32_t cp) {
  const QString lower = QString::fromUcs4(&cp, 1).toLower();
  const char32_t low = lower.toUcs4().value(0);
  const bool upper = low != cp;
  if (low >= 0x0430 && low <= 0x044F) return Capitalised(kCyrillic[low - 0x0430], upper);
  if (low >= 0x0450 && low <= 0x045F) return Capitalised(kCyrillicMore[low - 0x0450], upper);
  if (low == 0x0491) return Capitalised("g", upper);
  if (low >= 0x03B1 && low <= 0x03C9) return Capitalised(kGreek[low - 0x03B1], upper);
  return {};
}

bool InCp1252(char32_t cp) {
  std::string utf8 = QString::fromUcs4(&cp, 1).toStdString();
  return Cp1252ToUtf8(Utf8ToCp1252(utf8)) == utf8;
}

// One character spelt with Windows-1252's letters.
QString Spelt(char32_t cp) {
  if (InCp1252(cp)) return QString::fromUcs4(&cp, 1);
  for (const auto& [letter, latin] : kStrokedLetters)
    if (letter == cp) return QString::fromLatin1(latin);
  if (QString greekOrCyrillic = Transliterated(cp); !greekOrCyrillic.isNull()) return greekOrCyrillic;
  // Decomposed, an accented letter keeps its base letter; the accents the
  // code page lacks go.
  const QString parts = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_KD);
  QString kept;
  for (const char32_t part : parts.toUcs4()) {
    if (InCp1252(part)) {
      kept += QString::fromUcs4(&part, 1);
    } else if (QString latin = Transliterated(part); !latin.isNull()) {
      kept += latin;
    }
  }
  if (!kept.isEmpty() || QChar::category(cp) == QChar::Mark_NonSpacing) return kept;
  return QStringLiteral("?");
}

}  // namespace

int CountCharacters(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (finder.toNextBoundary() > 0) ++count;
  return count;
}

QString FirstCharacters(const QString& text, int count) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (int i = 0; i < count; ++i)
    if (finder.toNextBoundary() < 0) return text;
  return text.left(finder.position());
}

std::string ClosestCp1252Spelling(std::string_view utf8) {
  const QString composed =
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).normalized(QString::NormalizationForm_C);
  QString spelt;
  for (const char32_t cp : composed.toUcs4()) spelt += Spelt(cp);
  return spelt.toStdString();
}

}  // namespace pomavert
