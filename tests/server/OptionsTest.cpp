// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "server/service/Options.h"
#include "TempFolder.h"

namespace pomavert::test {
namespace {

using server::ReadOptions;

// The README's table of the limits is the one the server's usage comes
// from: a default changed in the code shows here until the README follows.
TEST(Options, TheReadmeListsTheLimitsAsTheServerHasThem) {
  const std::string readme = ReadText(std::filesystem::path(POMAVERT_SOURCE_DIR) / "README.md");
  // The README holds the table two spaces further in, so each line is indented before the whole is
  // searched for as one piece.
  std::string indented;  // the table sits in a list item
  const std::string table = server::LimitsTable();
  for (std::size_t start = 0; start < table.size();) {
    // The table has to end with a line break: without one, end would be npos, end + 1 would wrap
    // to 0 and the loop would start over.
    const auto end = table.find('\n', start);
    indented += "  " + table.substr(start, end + 1 - start);
    start = end + 1;
  }
  EXPECT_NE(readme.find(indented), std::string::npos) << "the README should hold:\n" << indented;
  // One usage line is compared in full, so a change to its column spacing, its wording or its
  // default shows here.
  EXPECT_NE(server::kUsage.find("--max-body-bytes BYTES       a request body (default 65536; more: 413)"),
            std::string::npos)
      << server::kUsage;
}

TEST(Options, ReadsTheCommandLine) {
  struct Case {
    std::vector<std::string> arguments;
    std::string host;
    int port;
    std::string database;
  };
  // No arguments give the defaults. An IPv6 host is written in brackets and stored without them,
  // and ":0" keeps the default host while port 0 is accepted.
  const Case cases[] = {
      {{}, "127.0.0.1", 8080, "sqlite:pomavert-scores.sqlite"},
      {{"--listen", "0.0.0.0:80", "--db", "sqlite:/srv/s.db"}, "0.0.0.0", 80, "sqlite:/srv/s.db"},
      {{"--listen", "[::1]:9000"}, "::1", 9000, "sqlite:pomavert-scores.sqlite"},
      {{"--listen", ":0", "--db", "postgresql://u@h/d"}, "127.0.0.1", 0, "postgresql://u@h/d"},
  };
  for (const Case& c : cases) {
    const auto check = ReadOptions(c.arguments);
    // The assertion has to come first, as Accepted is dereferenced right after it.
    ASSERT_TRUE(check.Accepted) << check.Error;
    EXPECT_EQ(check.Accepted->Host, c.host);
    EXPECT_EQ(check.Accepted->Port, c.port);
    EXPECT_EQ(check.Accepted->Database, c.database);
  }
  // 0 is a valid number of uploads per minute, while a burst or a thread count of 0 is refused in
  // the next test.
  const auto limits = ReadOptions({"--threads", "4", "--uploads-per-minute", "0", "--upload-burst", "9"});
  ASSERT_TRUE(limits.Accepted);
  EXPECT_EQ(limits.Accepted->Threads, 4);
  EXPECT_EQ(limits.Accepted->UploadsPerMinute, 0);
  EXPECT_EQ(limits.Accepted->UploadBurst, 9);
  EXPECT_TRUE(ReadOptions({"--help"}).UsageAsked);
}

TEST(Options, RefusesWhatItCannotUse) {
  // The cases cover a missing or unreadable port, ports just outside 0 to 65535, numbers out of
  // range, an option without its value, an unknown option and a stray word. None of the lists may
  // be empty, since the messages print arguments[0].
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--listen", "8080"}, {"--listen", "host:port"}, {"--listen", "h:65536"}, {"--listen", "h:-1"},
           {"--threads", "0"}, {"--threads", "x"}, {"--upload-burst", "0"}, {"--uploads-per-minute", "-1"},
           {"--db"}, {"--verbose", "1"}, {"stray"}}) {
    const auto check = ReadOptions(arguments);
    EXPECT_FALSE(check.Accepted) << arguments[0];
    EXPECT_FALSE(check.Error.empty()) << arguments[0];
  }
}

TEST(Options, ReadsTheLimitsProxiesAndMetricsReaders) {
  // A repeated --trusted-proxy adds to the list, an address without a prefix length is accepted,
  // and --check takes no value. A body limit of 0 is allowed, unlike a header limit of 0 further
  // down.
  const auto check = ReadOptions({"--head-timeout", "3", "--connections-per-address", "7", "--max-headers", "20",
                                  "--max-body-bytes", "0", "--trusted-proxy", "10.0.0.0/8", "--trusted-proxy",
                                  "::1", "--check"});
  ASSERT_TRUE(check.Accepted) << check.Error;
  const auto& options = *check.Accepted;
  EXPECT_EQ(options.Limits.HeadDeadline, std::chrono::seconds(3));
  EXPECT_EQ(options.Limits.ConnectionsPerAddress, 7u);
  EXPECT_EQ(options.Limits.Headers, 20u);
  EXPECT_EQ(options.Limits.BodyBytes, 0u);
  EXPECT_EQ(options.Limits.RequestLineBytes, server::HttpLimits{}.RequestLineBytes);  // untouched: the default
  EXPECT_TRUE(options.CheckOnly);
  ASSERT_EQ(options.TrustedProxies.size(), 2u);
  // A /8 compares only the first 8 bits, so any address starting with 10 is inside.
  EXPECT_TRUE(options.TrustedProxies[0].Contains("10.200.0.1"));
  // Without --metrics-from only this machine reads /metrics.
  EXPECT_TRUE(server::AnyContains(options.MetricsFrom, "127.0.0.1"));
  EXPECT_TRUE(server::AnyContains(options.MetricsFrom, "::1"));
  EXPECT_FALSE(server::AnyContains(options.MetricsFrom, "192.0.2.1"));

  // Here /40 exceeds the 32 bits of an IPv4 address. Each list needs two entries, as the message
  // prints both.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--head-timeout", "0"}, {"--max-headers", "0"}, {"--trusted-proxy", "10.0.0.0/40"},
           {"--metrics-from", "everyone"}, {"--max-request-line", "10"}, {"--connections-per-address", "-3"}})
    EXPECT_FALSE(ReadOptions(arguments).Accepted) << arguments[0] << " " << arguments[1];
}

}  // namespace
}  // namespace pomavert::test
