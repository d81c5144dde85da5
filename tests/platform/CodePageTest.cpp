// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"

namespace pomavert {
namespace {

// Holds the conversions between UTF-8 and Windows-1252 and the UTF-8 check to tables of literal
// bytes. Text the code page can express must convert exactly in both directions. What it cannot
// express is replaced on the way to Windows-1252, so that direction may lose text, while the
// opposite one keeps each non-zero byte distinct.
TEST(CodePage, ConvertsBothWays) {
  struct Case {
    const char* utf8;
    std::string cp1252;
  };
  const Case cases[] = {
      {"Anna 42", "Anna 42"},
      {"\u20AC", "\x80"},                   // euro sign
      {"Zo\u00EB", "Zo\xEB"},
      {"\u00FF\u00A0\u00C5", "\xFF\xA0\xC5"},
      {"\u017D\u0178\u201C\u2122", "\x8E\x9F\x93\x99"},
      {"\u0160ir \u2013 \u2026", "\x8Air \x96 \x85"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
  }
}

TEST(CodePage, CharactersItLacksBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("\u6F22\u5B57"), "??");
  // The expected literal is split after \xF3 because a hex escape takes in all hex digits that
  // follow, and the "d" would become part of it.
  EXPECT_EQ(Utf8ToCp1252("J\u00FCrgen \u0141\u00F3d\u017A \U0001F600!"), "J\xFCrgen ?\xF3" "d? ?!");
  // A lead byte without its continuation costs one mark, and the space after it is kept.
  EXPECT_EQ(Utf8ToCp1252("bad \xC3 tail \xFF"), "bad ? tail ?");
  EXPECT_EQ(Utf8ToCp1252("cut \xE2\x82"), "cut ??");
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // This includes bytes such as 0x81 that Windows-1252 leaves unassigned; they too need a
  // character that leads back to them.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(CodePage, TellsWellFormedUtf8FromEverythingElse) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  // U+FFFF is a noncharacter but still well formed, and F4 8F BF BF is U+10FFFF, the last code
  // point.
  for (const Case& c : {Case{"", true}, Case{"Anna", true}, Case{"Zo\xC3\xAB", true},
                        Case{"\xE2\x82\xAC", true}, Case{"\xF0\x9F\x98\x80", true},
                        Case{"\xEF\xBF\xBF", true}, Case{"\xF4\x8F\xBF\xBF", true},
                        Case{"Zo\xEB", false},                 // Windows-1252
                        Case{"\xC0\xAF", false},               // overlong '/'
                        Case{"\xE0\x80\xAF", false},           // overlong, three bytes
                        Case{"\xED\xA0\x80", false},           // a surrogate
                        Case{"\xF4\x90\x80\x80", false},       // past U+10FFFF
                        Case{"\xE2\x82", false},               // cut short
                        Case{"\xE2\x28\xA1", false},           // bad continuation
                        Case{"\x80", false}, Case{"\xFF", false}})
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace pomavert
