#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"

namespace pomavert {
namespace {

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
  EXPECT_EQ(Utf8ToCp1252("J\u00FCrgen \u0141\u00F3d\u017A \U0001F600!"), "J\xFCrgen ?\xF3" "d? ?!");
  EXPECT_EQ(Utf8ToCp1252("bad \xC3 tail \xFF"), "bad ? tail ?");
  EXPECT_EQ(Utf8ToCp1252("cut \xE2\x82"), "cut ??");
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

}  // namespace
}  // namespace pomavert
