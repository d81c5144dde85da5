// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "server/Options.h"

namespace pomavert::test {
namespace {

using server::ReadOptions;

TEST(Options, ReadsTheCommandLine) {
  struct Case {
    std::vector<std::string> arguments;
    std::string host;
    int port;
    std::string database;
  };
  const Case cases[] = {
      {{}, "127.0.0.1", 8080, "sqlite:pomavert-scores.sqlite"},
      {{"--listen", "0.0.0.0:80", "--db", "sqlite:/srv/s.db"}, "0.0.0.0", 80, "sqlite:/srv/s.db"},
      {{"--listen", "[::1]:9000"}, "::1", 9000, "sqlite:pomavert-scores.sqlite"},
      {{"--listen", ":0", "--db", "postgresql://u@h/d"}, "127.0.0.1", 0, "postgresql://u@h/d"},
  };
  for (const Case& c : cases) {
    const auto check = ReadOptions(c.arguments);
    ASSERT_TRUE(check.Accepted) << check.Error;
    EXPECT_EQ(check.Accepted->Host, c.host);
    EXPECT_EQ(check.Accepted->Port, c.port);
    EXPECT_EQ(check.Accepted->Database, c.database);
  }
  const auto limits = ReadOptions({"--threads", "4", "--uploads-per-minute", "0", "--upload-burst", "9"});
  ASSERT_TRUE(limits.Accepted);
  EXPECT_EQ(limits.Accepted->Threads, 4);
  EXPECT_EQ(limits.Accepted->UploadsPerMinute, 0);
  EXPECT_EQ(limits.Accepted->UploadBurst, 9);
  EXPECT_TRUE(ReadOptions({"--help"}).UsageAsked);
}

TEST(Options, RefusesWhatItCannotUse) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--listen", "8080"}, {"--listen", "host:port"}, {"--listen", "h:65536"}, {"--listen", "h:-1"},
           {"--threads", "0"}, {"--threads", "x"}, {"--upload-burst", "0"}, {"--uploads-per-minute", "-1"},
           {"--db"}, {"--verbose", "1"}, {"stray"}}) {
    const auto check = ReadOptions(arguments);
    EXPECT_FALSE(check.Accepted) << arguments[0];
    EXPECT_FALSE(check.Error.empty()) << arguments[0];
  }
}

}  // namespace
}  // namespace pomavert::test
