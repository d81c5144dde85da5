// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <chrono>

#include "Records.h"
#include "TempFolder.h"
#include "TestServer.h"
#include "scores/Upload.h"
#include "FileSizeLimit.h"

namespace pomavert {
namespace {

using namespace std::chrono_literals;
using test::TestServer;

// Runs UploadScores against a local TestServer and a real list file in a temporary folder. The
// fixture stores a list with four unsent records and remembers its bytes; Run then uploads, noting
// the progress steps and checking the file size at each one. Afterwards a test compares the
// result, the requests the server received and the file, where only the Sent fields of answered
// entries may have changed. The cases range from plain success through refusals, redirects,
// timeouts and broken replies to a file that cannot be written.
constexpr const char* kAddress = "ann@example.org ~x&y=z";
// FormEncode writes "~" as "%7E"; the network layer sends the unreserved
// "~" plainly, which every server reads as the same character.
constexpr const char* kEncodedAddress = "ann%40example.org+~x%26y%3Dz";

// Records 1, 10, 20 and 41 are unsent; all others were sent long ago.
TopList FixtureList() {
  TopList list = test::GradedList();
  // Indexes are one less than the record numbers. The names try what encoding could damage: a
  // double blank inside, the separators & and =, and letters outside ASCII.
  list.Records[0] = test::Entry("Ann  Lee", 1234, 1234, kNotSent);
  list.Records[9] = test::Entry("Tom & Jerry=1", 88, 3725, kNotSent);
  list.Records[19] = test::Entry("Zoë Müller", 77, 900, kNotSent);
  list.Records[40] = test::Entry("Sixth", 500, 60, kNotSent);
  return list;
}

// Builds the complete request line, so comparing with it also checks the order of the fields. The
// name and time must be passed already encoded, and the date is the one the fixture entries carry.
std::string RequestLine(int level, const std::string& name, int score, const std::string& time) {
  return "POST /pomavert/upload.asp?level=" + std::to_string(level) + "&playername=" + name +
         "&upscore=" + std::to_string(score) + "&update=2023-03-15&uptime=" + time + "&address=" +
         kEncodedAddress + " HTTP/1.1";
}

class Upload : public ::testing::Test {
 protected:
  test::TempFolder folder;
  // Members are initialised in the order they are declared, so folder has to stay above files,
  // which takes its path.
  TopListFiles files = TopListFilesIn(folder.Path());
  // The stored bytes that later comparisons start from. Tests that store FixtureList again do not
  // refresh them, so that list must encode to the same bytes each time.
  Bytes before;
  std::vector<int> steps;
  bool fileWasWholeAtEveryStep = true;

  void SetUp() override {
    test::Store(files, FixtureList());
    before = test::FileBytes(files.List);
  }

  // Steps are appended and the size check is accumulated over successive runs, so a test that runs
  // more than once must clear steps before comparing them. Reading the size inside the callback
  // shows whether the list is ever cut short while the upload is still going on.
  UploadResult Run(const std::string& server, std::chrono::milliseconds limit = kUploadTimeLimit,
                   const std::string& address = kAddress) {
    return UploadScores(files, {server, address, limit}, [&](int step) {
      steps.push_back(step);
      fileWasWholeAtEveryStep &= test::FileBytes(files.List).size() == kTopListFileSize;
    });
  }

  std::vector<int> SentFlags() const {
    const TopList list = ReadTopList(files.List);
    return {list.Records[0].Sent, list.Records[9].Sent, list.Records[19].Sent, list.Records[40].Sent};
  }

  // The file is the fixture with only the Sent fields of `marked` records changed.
  void ExpectFileIsFixtureWithMarked(const std::vector<int>& marked) {
    const Bytes after = test::FileBytes(files.List);
    ASSERT_EQ(after.size(), kTopListFileSize);
    for (int n = 1; n <= kTopRecordCount; ++n) {
      Bytes expected = test::RecordBytes(before, n);
      // Bytes 38 and 39 are the Sent field, and 0xFF in both is kSent. Comparing whole records
      // also catches a change to the score, whose three stored numbers would differ if it were
      // encoded anew with another divisor.
      if (std::find(marked.begin(), marked.end(), n) != marked.end()) expected[38] = expected[39] = 0xFF;
      EXPECT_EQ(test::RecordBytes(after, n), expected) << "record " << n;
    }
    test::ExpectOnlyTheList(files);
  }

  // Progress is expected to run from 1 to 50 even when there is nothing to send or the upload is
  // interrupted; only a refused upload reports no steps.
  static std::vector<int> AllSteps() {
    std::vector<int> all;
    for (int step = 1; step <= 50; ++step) all.push_back(step);
    return all;
  }
};

TEST_F(Upload, SendsEachUnsentEntryAsOnePostAndMarksIt) {
  TestServer server;
  const UploadResult result = Run(server.Address());

  EXPECT_EQ(result.Outcome, UploadOutcome::Completed);
  EXPECT_EQ(result.Sent, 4);
  EXPECT_EQ(result.NotSent, 0);
  ASSERT_EQ(server.Requests().size(), 4u);
  const std::vector<std::string> expected = {
      RequestLine(1, "Ann++Lee", 1234, "0h20m34s"),
      RequestLine(2, "Tom+%26+Jerry%3D1", 88, "1h2m5s"),
      RequestLine(3, "Zo%C3%AB+M%C3%BCller", 77, "0h15m0s"),
      RequestLine(6, "Sixth", 500, "0h1m0s"),
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& request = server.Requests()[i];
    EXPECT_EQ(request.line, expected[i]);
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
    // A POST without a body may leave out Content-Length or give it as 0, and both are accepted.
    EXPECT_EQ(request.headers.count("content-length") ? request.headers.at("content-length") : "0", "0");
    EXPECT_EQ(request.body, "");
  }
  ExpectFileIsFixtureWithMarked({1, 10, 20, 41});
  EXPECT_EQ(steps, AllSteps());
  EXPECT_TRUE(fileWasWholeAtEveryStep);
}

// What each answer of the server does to the entries: taken or refused for
// good marks them; anything the server may take later stops the upload and
// keeps them for the next one; a redirect is followed once, to the same host.
TEST_F(Upload, EachStatusMarksOrKeepsTheEntries) {
  using Answer = TestServer::Answer;
  // The C locale gives the English day and month names an HTTP date needs, whatever the machine's
  // language. The 30 spare seconds allow for the cases that run first; a wait rounded up to 1 hour
  // 1 minute still contains the expected text.
  const std::string inAnHour = QLocale::c()
                                   .toString(QDateTime::currentDateTimeUtc().addSecs(3600 + 30),
                                             QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
                                   .toStdString();
  struct Case {
    const char* what;
    std::function<Answer(const TestServer::Request&, const std::string& self)> answer;
    std::vector<int> marked;
    std::string told;  // part of the reason given; empty for a complete upload
    std::size_t requests;
  };
  // The returned function outlives this call, so it captures the status and headers by copy.
  const auto always = [](int status, std::string headers = {}) {
    return [=](const TestServer::Request&, const std::string&) { return Answer{status, headers}; };
  };
  const std::vector<int> all = {1, 10, 20, 41};
  const Case cases[] = {
      {"200", always(200), all, "", 4},
      {"201", always(201), all, "", 4},
      {"400", always(400), all, "", 4},
      {"404", always(404), all, "", 4},
      {"422", always(422), all, "", 4},
      {"408", always(408), {}, "(HTTP 408)", 1},
      {"429 with Retry-After", always(429, "Retry-After: 120\r\n"), {}, "(HTTP 429). It asks to wait 2 minutes", 1},
      {"500", always(500), {}, "(HTTP 500)", 1},
      {"503 with a date", always(503, "Retry-After: " + inAnHour + "\r\n"), {}, "(HTTP 503). It asks to wait 1 hour", 1},
      {"503 after two",
       [](const TestServer::Request& r, const std::string&) {
         // Levels 1 and 2 are taken and level 3 is answered with 503. That makes three requests,
         // since the entry of level 6 is not tried after the stop.
         return Answer{r.line.find("level=1&") != std::string::npos || r.line.find("level=2&") != std::string::npos
                           ? 200 : 503, {}};
       },
       {1, 10}, "(HTTP 503)", 3},
      {"302 elsewhere", always(302, "Location: http://elsewhere.example/pomavert/upload.asp\r\n"), {},
       "(HTTP 302)", 1},
      {"302 to another port",
       [](const TestServer::Request&, const std::string&) {
         return Answer{302, "Location: http://127.0.0.1:" + std::to_string(TestServer::ClosedPort()) + "/x\r\n"};
       },
       {}, "(HTTP 302)", 1},
      {"307 on the same host, followed with the same POST",
       [](const TestServer::Request& r, const std::string&) {
         // Finding the prefix at position 0 means the request is the followed one, which is taken.
         // The first request gets a 307 that carries its own query along, so the four entries make
         // eight requests.
         if (r.line.rfind("POST /moved/", 0) == 0) return Answer{200, {}};
         const auto query = r.line.substr(r.line.find('?'), r.line.rfind(' ') - r.line.find('?'));
         return Answer{307, "Location: /moved/upload.asp" + query + "\r\n"};
       },
       all, "", 8},
      {"308 twice: followed once only",
       [](const TestServer::Request&, const std::string&) { return Answer{308, "Location: /again\r\n"}; },
       {}, "(HTTP 308)", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Earlier cases may have marked entries, so each one starts from a fresh list and a server
    // with no recorded requests.
    test::Store(files, FixtureList());
    TestServer server;
    const std::string self = server.Address();
    server.AnswerWith([&](const TestServer::Request& r) { return c.answer(r, self); });
    const UploadResult result = Run(self);

    EXPECT_EQ(result.Outcome, c.told.empty() ? UploadOutcome::Completed : UploadOutcome::Interrupted);
    EXPECT_EQ(result.Sent, static_cast<int>(c.marked.size()));
    EXPECT_EQ(result.NotSent, 4 - static_cast<int>(c.marked.size()));
    // For a complete upload told is empty, and an empty string is found in any reason, so this
    // check only bites for interrupted ones.
    EXPECT_NE(result.Reason.find(c.told), std::string::npos) << result.Reason;
    ASSERT_EQ(server.Requests().size(), c.requests);
    for (const auto& request : server.Requests()) {
      EXPECT_EQ(request.line.rfind("POST /", 0), 0u) << request.line;
      EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
    }
    if (c.requests == 8) {
      // The first 25 characters are "POST /pomavert/upload.asp"; the rest, from the question mark
      // on, must reach the new path unchanged.
      EXPECT_EQ(server.Requests()[1].line,
                "POST /moved/upload.asp" + RequestLine(1, "Ann++Lee", 1234, "0h20m34s").substr(25));
    }
    ExpectFileIsFixtureWithMarked(c.marked);
    EXPECT_TRUE(fileWasWholeAtEveryStep);
  }
}

// A redirect from http up to https of the same host is followed with a new
// connection; this server speaks no TLS, so the entry waits, unsent.
TEST_F(Upload, ARedirectUpToHttpsOfTheSameHostIsFollowed) {
  TestServer server;
  // Cutting off the four letters of "http" keeps the host and port, so the redirect leads back to
  // this same server.
  const std::string https = "https" + server.Address().substr(4);
  server.AnswerWith([&](const TestServer::Request& r) {
    // The target lies between "POST " (5 characters) and the last blank, which stands before
    // HTTP/1.1.
    return TestServer::Answer{301, "Location: " + https + r.line.substr(5, r.line.rfind(' ') - 5) + "\r\n"};
  });
  const UploadResult result = Run(server.Address(), 500ms);
  EXPECT_EQ(result.Outcome, UploadOutcome::Interrupted);
  EXPECT_EQ(result.NotSent, 4);
  ASSERT_EQ(server.Requests().size(), 1u) << "the second request went out encrypted";
  // The attempt over TLS shows up only as a connection, because the server cannot read a request
  // from it. More than two are allowed in case the network layer tries again.
  EXPECT_GE(server.Connections(), 2);
  ExpectFileIsFixtureWithMarked({});
}

TEST_F(Upload, NothingUnsentMakesNoRequestAndKeepsTheFile) {
  TestServer first;
  Run(first.Address());
  // The first run has marked the four entries, so the comparison below needs the bytes as they are
  // now, and the steps of that run must go.
  before = test::FileBytes(files.List);
  steps.clear();

  TestServer second;
  const UploadResult result = Run(second.Address());
  EXPECT_EQ(result.Outcome, UploadOutcome::Completed);
  EXPECT_EQ(result.Sent, 0);
  EXPECT_EQ(result.NotSent, 0);
  EXPECT_TRUE(second.Requests().empty());
  EXPECT_EQ(test::FileBytes(files.List), before);
  EXPECT_EQ(steps, AllSteps());
}

// A request that cannot be completed stops the upload: nothing after it is
// sent, nothing unanswered is marked, and the file stays whole.
TEST_F(Upload, FailedRequestLeavesTheRestUnsent) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<TestServer>()> server;
  };
  // A null server stands for a port where nobody listens. The second argument of TestServer is the
  // number of requests answered normally before the last one takes effect, here none.
  const Case cases[] = {
      {"refused", [] { return std::unique_ptr<TestServer>(); }},
      {"never answers", [] { return std::make_unique<TestServer>(200, 0, TestServer::Afterwards::NeverAnswer); }},
      {"drops the connection",
       [] { return std::make_unique<TestServer>(200, 0, TestServer::Afterwards::CloseConnection); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Store(files, FixtureList());
    steps.clear();
    const auto server = c.server();
    const std::string address =
        server ? server->Address() : "http://127.0.0.1:" + std::to_string(TestServer::ClosedPort());

    const auto start = std::chrono::steady_clock::now();
    const UploadResult result = Run(address, 300ms);
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(result.Outcome, UploadOutcome::Interrupted);
    EXPECT_EQ(result.Sent, 0);
    EXPECT_EQ(result.NotSent, 4);
    EXPECT_FALSE(result.Reason.empty());
    EXPECT_EQ(SentFlags(), (std::vector<int>{kNotSent, kNotSent, kNotSent, kNotSent}));
    ExpectFileIsFixtureWithMarked({});
    EXPECT_EQ(steps, AllSteps());
    EXPECT_TRUE(fileWasWholeAtEveryStep);
    // Bounded by the limit, not by the 10-second default.
    EXPECT_LT(took, 5s);
    if (server) {
      EXPECT_GE(server->Requests().size(), 1u);
      // Position 26 is right after "POST /pomavert/upload.asp?", so this finds the level field of
      // the first entry.
      EXPECT_EQ(server->Requests().front().line.find("level=1&"), 26u) << "only the first entry was tried";
    }
    if (std::string(c.what) == "never answers") {
      // The lower bound shows that the wait really lasted until the limit and did not end early
      // for another reason. The same 300 ms appear in the message as 0.3 seconds.
      EXPECT_GE(took, 300ms);
      EXPECT_EQ(server->Requests().size(), 1u);
      EXPECT_NE(result.Reason.find("did not answer within 0.3 seconds"), std::string::npos) << result.Reason;
    }
  }
}

// Servers that answer late, in pieces or in nonsense: the upload never waits
// past the limit, counts only what was answered, and keeps the file whole.
TEST_F(Upload, SlowCutAndGarbageRepliesAreCountedRight) {
  using Reply = TestServer::Reply;
  struct Case {
    const char* what;
    Reply reply;
    int delayMs;
    int sent;  // the server answered with a status: the entry reached it
  };
  // The status decides: a reply cut in the body has already delivered it and counts as sent, while
  // one cut in the status line has not. The delays of 150 and 700 ms lie well to either side of
  // the 400 ms limit, which leaves room for a slow machine.
  const Case cases[] = {
      {"slow, just within the limit", Reply::Whole, 150, 4},
      {"slow, just past the limit", Reply::Whole, 700, 0},
      {"cut in the body", Reply::CutInTheBody, 0, 4},
      {"cut in the status line", Reply::CutInTheStatusLine, 0, 0},
      {"garbage", Reply::Garbage, 0, 0},
  };
  constexpr auto kLimit = 400ms;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Store(files, FixtureList());
    steps.clear();
    TestServer server;
    server.SetReply(c.reply, c.delayMs);

    const auto start = std::chrono::steady_clock::now();
    const UploadResult result = Run(server.Address(), kLimit);
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(result.Outcome, c.sent == 4 ? UploadOutcome::Completed : UploadOutcome::Interrupted);
    EXPECT_EQ(result.Sent, c.sent);
    EXPECT_EQ(result.NotSent, 4 - c.sent);
    if (c.sent == 4) {
      EXPECT_EQ(server.Requests().size(), 4u);
    } else {
      // The network layer may try the request again on a fresh connection;
      // no later entry is ever sent.
      ASSERT_GE(server.Requests().size(), 1u);
      for (const auto& request : server.Requests()) EXPECT_EQ(request.line.find("level=1&"), 26u) << request.line;
    }
    ExpectFileIsFixtureWithMarked(c.sent == 4 ? std::vector<int>{1, 10, 20, 41} : std::vector<int>{});
    EXPECT_TRUE(fileWasWholeAtEveryStep);
    // Four requests at the full limit take 1.6 seconds, and 2 more are allowed for the rest of the
    // work.
    EXPECT_LT(took, 4 * kLimit + 2s) << "waited past the limit";
  }
}

TEST_F(Upload, StopsAtTheFirstUnansweredEntryAndSendsTheRestNextTime) {
  {
    // Two requests are answered and the third is received but left hanging, so the server sees
    // three while only records 1 and 10 are marked.
    TestServer server(200, 2, TestServer::Afterwards::NeverAnswer);
    const UploadResult result = Run(server.Address(), 300ms);
    EXPECT_EQ(result.Outcome, UploadOutcome::Interrupted);
    EXPECT_EQ(result.Sent, 2);
    EXPECT_EQ(result.NotSent, 2);
    EXPECT_EQ(server.Requests().size(), 3u);
    ExpectFileIsFixtureWithMarked({1, 10});
  }
  TestServer later;
  // The list is not stored again, so this run continues from what the first one saved. Record 20
  // is sent a second time: without an answer it stayed unsent, even though the first server had
  // received it.
  const UploadResult result = Run(later.Address());
  EXPECT_EQ(result.Outcome, UploadOutcome::Completed);
  EXPECT_EQ(result.Sent, 2);
  ASSERT_EQ(later.Requests().size(), 2u);
  EXPECT_EQ(later.Requests()[0].line, RequestLine(3, "Zo%C3%AB+M%C3%BCller", 77, "0h15m0s"));
  EXPECT_EQ(later.Requests()[1].line, RequestLine(6, "Sixth", 500, "0h1m0s"));
  ExpectFileIsFixtureWithMarked({1, 10, 20, 41});
}

TEST_F(Upload, RefusedBeforeAnythingIsSent) {
  TestServer server;
  struct Case {
    std::string server, address, reason;
  };
  // A server of blanks counts as none set, while a wrong one is quoted back in the reason. The
  // last case has a working server, so the empty address alone must cause the refusal.
  for (const Case& c : {Case{"", kAddress, "No score server"}, Case{"  ", kAddress, "No score server"},
                        Case{"ftp://127.0.0.1", kAddress, "\"ftp://127.0.0.1\" set in pomavert.ini is not a valid http or https address"},
                        Case{server.Address(), "", "Please enter your address."}}) {
    SCOPED_TRACE(c.server + " / " + c.address);
    // The time of writing is compared as well, because rewriting the file with the same bytes
    // would pass the check on its contents.
    const auto modified = std::filesystem::last_write_time(files.List);
    const UploadResult result = Run(c.server, kUploadTimeLimit, c.address);
    EXPECT_EQ(result.Outcome, UploadOutcome::Refused);
    EXPECT_NE(result.Reason.find(c.reason), std::string::npos) << result.Reason;
    EXPECT_EQ(result.Sent, 0);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(test::FileBytes(files.List), before);
    EXPECT_EQ(std::filesystem::last_write_time(files.List), modified);
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Upload, UnwritableFileIsReportedAndLosesNothing) {
  TestServer server;
  // The limit must come after SetUp has stored the full list. It holds until the test ends and is
  // half the size of the file, so a new copy cannot be completed, yet the old one must survive
  // intact.
  test::FileSizeLimit full(kTopListFileSize / 2);
  const UploadResult result = Run(server.Address());
  EXPECT_EQ(result.Outcome, UploadOutcome::FileNotSaved);
  EXPECT_EQ(result.NotSent, 4);
  EXPECT_NE(result.Reason.find(files.List.string() + ": File too large"), std::string::npos) << result.Reason;
  EXPECT_EQ(test::FileBytes(files.List), before);
}

TEST(UploadLimit, EachRequestHasTenSeconds) {
  EXPECT_EQ(kUploadTimeLimit, std::chrono::seconds(10));
  // Run passes its limit explicitly, so the default inside UploadOptions is checked here on its
  // own.
  EXPECT_EQ(UploadOptions{}.TimeLimit, std::chrono::seconds(10));
}

}  // namespace
}  // namespace pomavert
