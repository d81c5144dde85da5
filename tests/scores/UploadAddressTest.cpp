// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Records.h"
#include "scores/TrimTrailing.h"
#include "scores/UploadAddress.h"

namespace pomavert {
namespace {

// Checks the text work behind an upload request: padding is trimmed from names, the configured
// server is reduced to a normalised base address or to an empty string, and UploadAddress joins
// that base with the form-encoded fields of one record.
TEST(UploadAddress, TrimTrailingDropsOnlyTrailingBlanksAndNuls) {
  struct Case {
    std::string text, trimmed;
  };
  // Strings holding a NUL are built with an explicit length, as the literal would otherwise end at
  // the first one.
  for (const Case& c : {Case{"Ann" + std::string(17, ' '), "Ann"}, Case{"Ann  Lee  ", "Ann  Lee"},
                        Case{std::string("a\0 \0", 4), "a"}, Case{"   ", ""}, Case{"", ""},
                        Case{" x", " x"}, Case{std::string("a\0b", 3), std::string("a\0b", 3)}})
    EXPECT_EQ(TrimTrailing(c.text), c.trimmed);
}

TEST(UploadAddress, ScoreServerMustBeAnHttpAddressWithAHost) {
  struct Case {
    const char *server, *checked;
  };
  // The upload path and its own query are appended to the result, so a trailing slash is dropped
  // and a server with a query or fragment gives an empty string.
  for (const Case c : {Case{"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
                       Case{" http://127.0.0.1:8080/ ", "http://127.0.0.1:8080"},
                       Case{"https://scores.example/sub/", "https://scores.example/sub"},
                       Case{"HTTP://Host.Example", "http://host.example"}, Case{"", ""},
                       Case{"127.0.0.1:8080", ""}, Case{"localhost:8080", ""}, Case{"ftp://h.example", ""},
                       Case{"http://", ""}, Case{"http://h.example/?a=1", ""}, Case{"http://h.example/#x", ""},
                       Case{"file:///etc/passwd", ""}})
    EXPECT_EQ(CheckedScoreServer(c.server), c.checked) << c.server;
}

TEST(UploadAddress, SixFieldsInOrderEachEncoded) {
  const TopRecord record = test::Entry("A&b=c d", 1234, 1234, kNotSent);
  // 1234 seconds are 20 minutes and 34 seconds. The & and = inside the name and address are
  // encoded, so the address cannot add a second level field.
  EXPECT_EQ(UploadAddress("http://127.0.0.1:8080/", 6, record, "me@x.example&level=1"),
            "http://127.0.0.1:8080/pomavert/upload.asp?level=6&playername=A%26b%3Dc+d&upscore=1234"
            "&update=2023-03-15&uptime=0h20m34s&address=me%40x.example%26level%3D1");
  EXPECT_EQ(UploadAddress("not a server", 1, record, "a"), "");
}

}  // namespace
}  // namespace pomavert
