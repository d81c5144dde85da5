// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/Clock.h"
#include "platform/LittleEndian.h"
#include "Records.h"
#include "scores/TopRecord.h"
#include "scores/TrimTrailing.h"
#include "scores/Upload.h"

namespace pomavert {
namespace {

// Checks how a high-score record is made, stored in 40 bytes and read back. The score is held as
// three numbers: a drawn divisor, the quotient and the negated remainder, the last two shifted by
// a bias, so equal scores can leave different bytes. Tests hand MakeTopRecord a ScriptedRandom
// whose draws fix the divisor, then follow the result through EncodeTopRecord, DecodeTopRecord and
// DecodeScore. The name tests cover the 20-byte Windows-1252 spelling and the full name kept
// beside it.
TEST(TopRecord, LayoutOfTheFortyBytes) {
  TopRecord record;
  record.ScoreQuotient = 0x0102;
  record.ScoreDivisor = 150;
  record.EntryName = "Zoë";
  record.ScoreRemainder = -30;
  record.EntryDate = 45000.0;
  record.PlaySeconds = 123456;
  record.Sent = kSent;
  const TopRecordBytes b = EncodeTopRecord(record);

  EXPECT_EQ(b[0], 0x02);
  EXPECT_EQ(b[1], 0x01);
  EXPECT_EQ(ReadI16LE(b, 2), 150);
  // The name takes one Windows-1252 byte per letter, so ë is 0xEB rather than its two UTF-8 bytes,
  // and blanks fill the field: 3 letters and 17 blanks make 20.
  EXPECT_EQ(std::string(b.begin() + 4, b.begin() + 24), std::string("Zo\xEB") + std::string(17, ' '));
  EXPECT_EQ(ReadI16LE(b, 24), -30);
  EXPECT_EQ(ReadDoubleLE(b, 26), 45000.0);
  EXPECT_EQ(ReadI32LE(b, 34), 123456);
  EXPECT_EQ(b[38], 0xFF);
  EXPECT_EQ(b[39], 0xFF);
}

// Records that the program only carries along must come back byte for byte,
// whatever they hold: every name byte, odd dates, damaged numbers.
TEST(TopRecord, ReadingAndWritingBackKeepsEveryByte) {
  std::mt19937 engine(20261217);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int n = 0; n < 3000; ++n) {
    TopRecordBytes original;
    for (auto& b : original) b = static_cast<std::uint8_t>(byte(engine));
    // The first 256 records carry a name of one repeated byte, 0 to 255, so even values without a
    // Windows-1252 letter are sure to be tried; random names alone would not guarantee it.
    if (n < 256) std::fill(original.begin() + 4, original.begin() + 24, static_cast<std::uint8_t>(n));
    ASSERT_EQ(EncodeTopRecord(DecodeTopRecord(original)), original) << "record " << n;
  }
}

TEST(TopRecord, EverySameScoreDecodesWhateverTheDivisor) {
  // 49 and 50 lie either side of the smallest divisor, 199 and 200 either side of the largest:
  // with divisor 200, a score of 199 is quotient 0 and remainder 199, while 200 is quotient 1 and
  // remainder 0.
  for (const std::int16_t score : {0, 1, 10, 49, 50, 199, 200, 12345, 32767}) {
    std::vector<TopRecordBytes> seen;
    for (const double draw : {0.0, 0.1, 0.37, 0.5, 0.81, 0.9999}) {
      ScriptedRandom random({draw});
      const TopRecord record = MakeTopRecord("x", score, 60, random);
      EXPECT_EQ(DecodeScore(record), score) << "divisor " << record.ScoreDivisor;
      seen.push_back(EncodeTopRecord(record));
    }
    // The first and last draws give divisors 50 and 200. For score 0 the quotient and remainder
    // are 0 with both, so there the divisor field alone makes the bytes differ.
    EXPECT_NE(seen.front(), seen.back()) << "the divisor must change the stored fields";
  }
}

TEST(TopRecord, ScrambledFieldsUseTheBiases) {
  ScriptedRandom random({0.5});  // divisor 125
  const TopRecord record = MakeTopRecord("x", 1000, 60, random);
  EXPECT_EQ(record.ScoreDivisor, 125);
  EXPECT_EQ(record.ScoreQuotient, 1000 / 125 + QuotientBias);
  EXPECT_EQ(record.ScoreRemainder, -(1000 % 125) - RemainderBias);
  const TopRecord other = MakeTopRecord("x", 1001, 60, random);
  EXPECT_EQ(other.ScoreRemainder, -1 - RemainderBias);
}

// DecodeScore works back as (quotient - QuotientBias) * divisor - (remainder + RemainderBias), and
// a result outside 0 to 32767 becomes 0. The last case gives 300 * 110 - 0 = 33000, so the range
// has to be checked before the value is narrowed to 16 bits.
TEST(TopRecord, DamagedFieldsCountAsZero) {
  struct Case {
    std::int16_t quotient, divisor, remainder;
  };
  for (const Case c : {Case{32767, 200, 0},             // far above 32767
                       Case{QuotientBias, 100, 500},    // negative
                       Case{-32768, 32767, 32767},      // overflows 16 bits both ways
                       Case{QuotientBias + 300, 110, -RemainderBias}}) {  // 33000
    TopRecord record;
    record.ScoreQuotient = c.quotient;
    record.ScoreDivisor = c.divisor;
    record.ScoreRemainder = c.remainder;
    EXPECT_EQ(DecodeScore(record), 0) << c.quotient << " " << c.divisor << " " << c.remainder;
  }
}

// The divisor is 50 + 150 * draw, with halves rounded to the even number: 0.25 gives 87.5 and so
// 88, 0.75 gives 162.5 and so 162, where rounding halves up would give 163.
TEST(TopRecord, DivisorIsDrawnFiftyToTwoHundredHalvesToEven) {
  struct Case {
    double draw;
    int divisor;
  };
  for (const Case c : {Case{0.0, 50}, Case{0.25, 88}, Case{0.5, 125}, Case{0.75, 162},
                       Case{0.9999999, 200}}) {
    ScriptedRandom random({c.draw});
    EXPECT_EQ(DrawScoreDivisor(random), c.divisor) << c.draw;
  }
}

TEST(TopRecord, MakeTopRecordFitsTheNameAndDatesToday) {
  ScriptedRandom random({0.25});
  const TopRecord shortName = MakeTopRecord("Ann", 77, 61, random);
  EXPECT_EQ(shortName.EntryName, "Ann" + std::string(17, ' '));
  EXPECT_EQ(shortName.PlaySeconds, 61);
  EXPECT_EQ(shortName.Sent, kNotSent);
  EXPECT_EQ(shortName.EntryDate, std::floor(shortName.EntryDate));
  EXPECT_EQ(FormatIsoDate(FromOleDate(shortName.EntryDate)), FormatIsoDate(Now()));

  EXPECT_EQ(MakeTopRecord("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1, 1, random).EntryName, "ABCDEFGHIJKLMNOPQRST");
}

// A name in any script: the file keeps its closest Windows-1252 spelling in
// 20 bytes, the record keeps the name as typed, cut to 20 characters as a
// person counts them.
TEST(TopRecord, ANameInAnyScriptKeepsItsFullFormBesideTheClosestSpelling) {
  const std::string emoji = "\xF0\x9F\x91\x8D";              // thumbs up: two UTF-16 units
  const std::string accented = "e\xCC\x81";                   // e + combining acute
  const std::string flag = "\xF0\x9F\x87\xB5\xF0\x9F\x87\xB1";  // two regional letters, one flag
  std::string twentyEmoji, twentyAccents, twentyComposed, twentyFlags;
  for (int i = 0; i < 20; ++i) {
    twentyEmoji += emoji;
    twentyAccents += accented;
    twentyComposed += "\xC3\xA9";  // é
    twentyFlags += flag;
  }
  // A full name is expected where the stored bytes do not read back as the typed text. That is why
  // twentyAccents keeps one: its stored é is the composed letter, not e plus an accent.
  const struct {
    std::string typed;
    std::string stored;  // UTF-8 of the 20 stored bytes, trailing blanks trimmed
    std::string full;    // empty when the stored name says it all
  } cases[] = {
      {"Ann", "Ann", ""},
      {"Zoë Müller", "Zoë Müller", ""},
      {"Łukasz Żółć", "Lukasz Zólc", "Łukasz Żółć"},
      {"Jiří Čermák", "Jirí Cermák", "Jiří Čermák"},
      {"Şükrü Ğ İı", "Sükrü G Ii", "Şükrü Ğ İı"},
      {"Андрей Щукин", "Andrey Shchukin", "Андрей Щукин"},
      {"Νίκος Ψαράς", "Nikos Psaras", "Νίκος Ψαράς"},
      {"さくら", "???", "さくら"},
      {"王小明", "???", "王小明"},
      {"Ωmega €uro", "Omega €uro", "Ωmega €uro"},
      {twentyEmoji + "x", std::string(20, '?'), twentyEmoji},
      {twentyAccents + "x", twentyComposed, twentyAccents},
      {twentyFlags + "x", std::string(20, '?'), twentyFlags},
      {"Щщщщщщ", "Shchshchshchshchshch", "Щщщщщщ"},  // spelt longer than 20: cut
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedRandom random({0.5});
    const TopRecord record = MakeTopRecord(c.typed, 100, 60, random);
    EXPECT_EQ(TrimTrailing(record.EntryName), c.stored);
    EXPECT_EQ(record.FullName, c.full);
    EXPECT_EQ(ShownName(record), c.full.empty() ? record.EntryName : c.full);
    EXPECT_EQ(EncodeTopRecord(record).size(), kTopRecordSize);
  }
}

TEST(TopRecord, ResetEntryIsTheSentPlaceholder) {
  // Draws 0.2 and 0.7 give divisors 80 and 155, so two placeholders with the same score of 10
  // differ in their stored numbers.
  ScriptedRandom random({0.2, 0.7});
  const TopRecord a = MakeResetEntry(random);
  const TopRecord b = MakeResetEntry(random);
  EXPECT_EQ(a.EntryName, FitEntryName(kResetEntryName));
  EXPECT_EQ(DecodeScore(a), 10);
  EXPECT_EQ(DecodeScore(b), 10);
  EXPECT_NE(a.ScoreDivisor, b.ScoreDivisor);
  EXPECT_EQ(a.PlaySeconds, 900);
  EXPECT_EQ(a.Sent, kSent);
}

}  // namespace
}  // namespace pomavert
