// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/FormEncoding.h"

namespace pomavert {
namespace {

// Checks form encoding against exact output and decoding against a wider range of input. The
// encoder has one spelling for each value, and the decoder must undo it, but the decoder also
// accepts other spellings and reports malformed escapes as no value.
TEST(FormEncoding, EncodesValuesAndDecodesThemBack) {
  struct Case {
    const char *value, *encoded;
  };
  // A space becomes "+", so a real plus has to be written as %2B to survive decoding.
  for (const Case c : {Case{"Ann Lee", "Ann+Lee"}, Case{"a&b=c", "a%26b%3Dc"}, Case{"Zoë", "Zo%C3%AB"},
                       Case{"*-._~+", "*-._%7E%2B"}, Case{"100%", "100%25"}, Case{"/?#\"'", "%2F%3F%23%22%27"},
                       Case{"\r\n", "%0D%0A"}, Case{"", ""}}) {
    EXPECT_EQ(FormEncode(c.value), c.encoded) << c.value;
    EXPECT_EQ(FormDecode(c.encoded), std::optional<std::string>(c.value)) << c.encoded;
  }
}

TEST(FormEncoding, DecodingTakesWhatOtherClientsSend) {
  struct Case {
    std::string encoded;
    std::optional<std::string> value;
  };
  // The explicit length 2 keeps the zero byte in the string. Zo%EB shows that decoded bytes need
  // not be valid UTF-8.
  for (const Case& c : {Case{"Zo%c3%ab", "Zo\xC3\xAB"}, Case{"a%20b+c", "a b c"}, Case{"~!'()", "~!'()"},
                        Case{"%00x", std::string("\0x", 2)}, Case{"Zo%EB", "Zo\xEB"},
                        Case{"50%", std::nullopt}, Case{"%4", std::nullopt}, Case{"%G1", std::nullopt},
                        Case{"%%41", std::nullopt}, Case{"%u0041", std::nullopt}})
    EXPECT_EQ(FormDecode(c.encoded), c.value) << c.encoded;
}

}  // namespace
}  // namespace pomavert
