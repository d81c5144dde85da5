// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "Backends.h"
#include "Http.h"
#include "ServerProcess.h"

namespace pomavert::test {
namespace {

// Checks what an operator relies on: revalidation of lists by ETag, the /metrics page, client
// addresses behind a proxy and the exit codes of --check. The first three tests start a server on
// a fresh SQLite database; the last runs the program through the shell instead. Where headers or
// the sending address matter, the request is put together as text, sent through RawExchange, and
// the raw answer is taken apart by the helpers that follow. Metrics make a longer trip: the page
// is saved to the test's folder, read by a Python script, and comes back as a map from sample to
// value.
std::string Request(const std::string& method, const std::string& target, const std::string& headers = "") {
  return method + " " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + headers + "\r\n";
}

// The value of a header of a raw answer, empty when it has none.
std::string HeaderOf(const std::string& raw, const std::string& name) {
  // Cutting at the blank line keeps text in the body from being taken for a header. Without a
  // blank line, find gives npos and the whole answer is searched.
  const std::string head = raw.substr(0, raw.find("\r\n\r\n"));
  // The line break in front ties the name to the start of a line, so "Tag" is not found inside
  // "ETag". The match is case-sensitive.
  const auto at = head.find("\r\n" + name + ": ");
  if (at == std::string::npos) return {};
  // The 4 is the line break before the name and the ": " after it: with "ETag" found at 15, the
  // value starts at 15 + 4 + 4 = 23.
  const auto start = at + 4 + name.size();
  // The last header has no line break left after it. find then gives npos, and substr cuts the
  // oversized length down to what remains.
  return head.substr(start, head.find("\r\n", start) - start);
}

std::string BodyOf(const std::string& raw) {
  // An answer without a blank line counts as having no body, rather than being all body.
  const auto end = raw.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : raw.substr(end + 4);
}

// The samples of a /metrics page as the Prometheus client library reads
// them: "name{label=value,...}" to value.
std::map<std::string, double> ParsedMetrics(int port, const std::filesystem::path& folder) {
  const std::string raw = RawExchange(port, Request("GET", "/metrics"));
  EXPECT_EQ(StatusOf(raw), 200);
  // popen gives a pipe in one direction only, used here for the parser's output, so the page
  // reaches the parser through a file.
  WriteText(folder / "metrics.txt", BodyOf(raw));
  const std::string command = std::string("/usr/bin/python3 ") + POMAVERT_TEST_SOURCE_DIR + "/parse-metrics.py < " +
                              (folder / "metrics.txt").string();
  std::map<std::string, double> samples;
  FILE* parsed = ::popen(command.c_str(), "r");
  if (!parsed) return samples;
  char line[1024];
  while (std::fgets(line, sizeof line, parsed)) {
    // Reading by white space needs a sample name and its labels to hold no space. A value that
    // cannot be read as a number is stored as 0.
    std::istringstream fields(line);
    std::string name;
    double value = 0;
    fields >> name >> value;
    samples[name] = value;
  }
  // pclose waits for the parser to end and returns its status, so a refused page fails here even
  // when some samples were already read.
  EXPECT_EQ(::pclose(parsed), 0) << "the Prometheus parser refused the page";
  return samples;
}

// Each test has its own folder for the database and the access log. A ServerProcess inside a test
// body is destroyed before folder_ is.
class OperatorTest : public testing::Test {
 protected:
  std::string Database() { return FreshDatabase(Backend::SQLite, folder_); }
  TempFolder folder_;
};

TEST_F(OperatorTest, ListsCarryATagAndAreRevalidatedWithoutTheDatabase) {
  ServerProcess server(Database(), folder_ / "access.log");
  ASSERT_EQ(Post(server.Port(), UploadTarget(GameFields("Ann", 100))).status, 200);
  for (const char* target : {"/pomavert/toplist.asp?level=1&show=all", "/api/v1/scores?level=1&show=all"}) {
    const std::string first = RawExchange(server.Port(), Request("GET", target));
    ASSERT_EQ(StatusOf(first), 200) << target;
    const std::string tag = HeaderOf(first, "ETag");
    ASSERT_FALSE(tag.empty()) << target;
    EXPECT_FALSE(HeaderOf(first, "Last-Modified").empty()) << target;
    EXPECT_NE(HeaderOf(first, "Content-Security-Policy").find("default-src 'none'"), std::string::npos);
    EXPECT_EQ(HeaderOf(first, "Referrer-Policy"), "no-referrer");

    // The count is taken before and after the revalidation. It can only stay equal if neither the
    // 304 nor the reading of /metrics itself makes a timed database call.
    const double databaseCalls = ParsedMetrics(server.Port(), folder_.Path())["pomavert_database_seconds_count{}"];
    const std::string again = RawExchange(server.Port(), Request("GET", target, "If-None-Match: " + tag + "\r\n"));
    EXPECT_EQ(StatusOf(again), 304) << target;
    EXPECT_TRUE(BodyOf(again).empty());
    EXPECT_EQ(HeaderOf(again, "ETag"), tag);
    EXPECT_EQ(ParsedMetrics(server.Port(), folder_.Path())["pomavert_database_seconds_count{}"], databaseCalls)
        << "a 304 asked the database";

    // A new entry anywhere makes every copy stale.
    static int score = 200;
    // The counter is static, so the page's round uploads 201 and the JSON round 202, and each
    // round adds an entry of its own.
    ASSERT_EQ(Post(server.Port(), UploadTarget(GameFields("Bea", ++score))).status, 200);
    const std::string after = RawExchange(server.Port(), Request("GET", target, "If-None-Match: " + tag + "\r\n"));
    EXPECT_EQ(StatusOf(after), 200) << target;
    EXPECT_NE(HeaderOf(after, "ETag"), tag);
    EXPECT_NE(BodyOf(after).find("Bea"), std::string::npos);
  }
  // A tag of another day or a made-up one is not a match.
  EXPECT_EQ(StatusOf(RawExchange(server.Port(), Request("GET", "/pomavert/toplist.asp",
                                                        "If-None-Match: \"1-1-2000-01-01\"\r\n"))),
            200);
}

TEST_F(OperatorTest, MetricsCountWhatHappenedAndAreShownOnlyToTheirReaders) {
  ServerProcess server(Database(), folder_ / "access.log",
                       {"--uploads-per-minute", "1", "--upload-burst", "1", "--metrics-from", "127.0.0.1/32"});
  ASSERT_EQ(Post(server.Port(), UploadTarget(GameFields("Ann", 100))).status, 200);
  ASSERT_EQ(Post(server.Port(), UploadTarget(GameFields("Ann", 101))).status, 429);
  ASSERT_EQ(Get(server.Port(), "/pomavert/toplist.asp?level=9").status, 400);
  ASSERT_EQ(Get(server.Port(), "/healthz").status, 200);
  // Lines ending in a bare line feed are refused before a route is chosen, which is why this
  // request is counted under route=refused.
  ASSERT_EQ(StatusOf(RawExchange(server.Port(), "GET / HTTP/1.1\nHost: x\n\n")), 400);

  auto samples = ParsedMetrics(server.Port(), folder_.Path());
  // A sample missing from the page reads as 0 through operator[], so a counter that was never
  // written fails these comparisons.
  EXPECT_EQ(samples["pomavert_requests_total{route=upload,status=200}"], 1);
  EXPECT_EQ(samples["pomavert_requests_total{route=upload,status=429}"], 1);
  EXPECT_EQ(samples["pomavert_requests_total{route=list_page,status=400}"], 1);
  EXPECT_EQ(samples["pomavert_requests_total{route=refused,status=400}"], 1);
  EXPECT_EQ(samples["pomavert_uploads_total{outcome=stored}"], 1);
  EXPECT_EQ(samples["pomavert_uploads_total{outcome=rate_limited}"], 1);
  // The refused upload is timed as well: one 200 and one 429 make 2. The +Inf bucket takes in
  // every observation and so equals the count.
  EXPECT_EQ(samples["pomavert_request_seconds_count{route=upload}"], 2);
  EXPECT_EQ(samples["pomavert_request_seconds_bucket{le=+Inf,route=upload}"], 2);
  EXPECT_GE(samples["pomavert_database_seconds_count{}"], 2);
  EXPECT_GE(samples["pomavert_connections_open{}"], 1);  // the one asking

  const std::string elsewhere = RawExchange(server.Port(), Request("GET", "/metrics"), "127.0.0.2");
  EXPECT_EQ(StatusOf(elsewhere), 404);
  // Nor may anyone claim a reader's address: the header counts only from a trusted proxy.
  EXPECT_EQ(StatusOf(RawExchange(server.Port(), Request("GET", "/metrics", "X-Forwarded-For: 127.0.0.1\r\n"),
                                 "127.0.0.2")),
            404);
}

TEST_F(OperatorTest, BehindATrustedProxyTheForwardedClientIsLimitedAndLogged) {
  ServerProcess server(Database(), folder_ / "access.log",
                       {"--trusted-proxy", "127.0.0.2/32", "--uploads-per-minute", "1", "--upload-burst", "1"});
  // The sending address and the forwarded one vary separately; the score differs from call to
  // call, so no upload repeats another.
  const auto upload = [&](const char* from, const std::string& forwardedFor, int score) {
    return StatusOf(RawExchange(server.Port(),
                                Request("POST", UploadTarget(GameFields("Ann", score)),
                                        "X-Forwarded-For: " + forwardedFor + "\r\n"),
                                from));
  };
  EXPECT_EQ(upload("127.0.0.2", "198.51.100.1", 1), 200);
  EXPECT_EQ(upload("127.0.0.2", "198.51.100.1", 2), 429);                 // the same client through the proxy
  EXPECT_EQ(upload("127.0.0.2", "198.51.100.1, 198.51.100.2", 3), 200);   // the hop the proxy saw decides
  EXPECT_EQ(upload("127.0.0.1", "198.51.100.9", 4), 200);                 // not a proxy: its own address
  EXPECT_EQ(upload("127.0.0.1", "198.51.100.10", 5), 429);                // and a new header changes nothing

  // Five uploads were sent, and the refused ones are logged too.
  const std::string log = AccessLogOnceItHolds(folder_ / "access.log", 5);
  EXPECT_NE(log.find(" 198.51.100.1 \"POST "), std::string::npos) << log;
  EXPECT_NE(log.find(" 198.51.100.2 \"POST "), std::string::npos) << log;
  EXPECT_EQ(log.find("198.51.100.9"), std::string::npos) << log;
  EXPECT_EQ(log.find(" 127.0.0.2 \"POST"), std::string::npos) << log;
}

TEST_F(OperatorTest, CheckReadsTheOptionsReachesTheDatabaseAndExits) {
  // std::system returns a wait status, from which WEXITSTATUS takes the program's own exit code.
  const auto check = [](const std::string& arguments) {
    return WEXITSTATUS(std::system((std::string(POMAVERT_SCORES) + " --check " + arguments + " >/dev/null 2>&1").c_str()));
  };
  // Port 0 lets the system pick a free port, so the check cannot collide with a running server.
  EXPECT_EQ(check("--db sqlite:" + (folder_ / "s.sqlite").string() + " --listen 127.0.0.1:0"), 0);
  // SQLite creates a missing file but not the folders above it.
  EXPECT_EQ(check("--db sqlite:" + (folder_ / "no/such/folder/s.sqlite").string()), 1);
  EXPECT_EQ(check("--db postgresql:///none?host=" + folder_.Path().string()), 1);  // no server there
  // An IPv4 prefix has at most 32 bits. An option that cannot be read exits with 2, a database
  // that cannot be reached with 1.
  EXPECT_EQ(check("--trusted-proxy 10.0.0.0/99"), 2);
}

}  // namespace
}  // namespace pomavert::test
