// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "Backends.h"
#include "Http.h"
#include "ServerProcess.h"
#include "server/storage/Dates.h"
#include "server/pages/ListPage.h"

namespace pomavert::test {
namespace {

// A field of the game's upload replaced (or, with nullopt, left out).
struct Change {
  std::string field;
  // It goes into the address unchanged, so the escapes are part of the case: "%2B1" arrives as +1,
  // and "1&level=2" adds a second level field.
  std::optional<std::string> value;  // form-encoded as sent
};

// One upload that differs from a good one in the listed changes, with the status it must get. A
// refused case leaves shownName empty, as it is never looked up.
struct Case {
  const char* what;
  std::vector<Change> changes;
  int status;
  std::string shownName;  // for a stored upload: the name as the list shows it
};

// Starts from a valid upload and removes a field before adding its new value, so the field is sent
// once, though now at the end. With nullopt only the removal happens.
Fields Changed(std::vector<Change> changes) {
  Fields fields = GameFields("Ann", 123);
  for (const auto& change : changes) {
    std::erase_if(fields, [&](const auto& field) { return field.first == change.field; });
    if (change.value) fields.push_back({change.field, *change.value});
  }
  return fields;
}

std::vector<Case> Cases() {
  // Dates are counted from today in UTC, so the cases hold on whatever day the tests run. Tomorrow
  // must pass, since a player's local date can be ahead of UTC; two days ahead must not.
  const auto day = [](int fromToday) { return server::FormatIsoDate(server::TodayUtc() + std::chrono::days(fromToday)); };
  std::vector<Case> cases;
  // Six fields, each once left out and once sent empty, give twelve refusals.
  for (const char* field : {"level", "playername", "upscore", "update", "uptime", "address"}) {
    cases.push_back({"missing", {{field, std::nullopt}}, 400, ""});
    cases.push_back({"empty", {{field, ""}}, 400, ""});
  }
  // Most limits are tried from both sides: 20 and 21 letters, 254 and 255 address bytes, scores
  // 32767 and 32768. Names are counted in letters after trimming, so 20 times %C3%A9, which is 40
  // bytes, passes, as do 20 letters with two blanks at either end. Bytes that are not valid UTF-8
  // are read as Windows-1252: in "Zo%EB+%80%21" the byte EB becomes ë and 80 becomes the euro
  // sign.
  const std::vector<Case> more = {
      {"blank name", {{"playername", "+++"}}, 400, ""},
      {"blank address", {{"address", "+%09+"}}, 400, ""},
      {"21 letters", {{"playername", std::string(21, 'n')}}, 400, ""},
      {"20 letters", {{"playername", std::string(20, 'n')}}, 200, std::string(20, 'n')},
      {"20 letters of two bytes", {{"playername", [] { std::string s; for (int i = 0; i < 20; ++i) s += "%C3%A9"; return s; }()}}, 200, [] { std::string s; for (int i = 0; i < 20; ++i) s += "\u00E9"; return s; }()},
      {"21 letters of two bytes", {{"playername", [] { std::string s; for (int i = 0; i < 21; ++i) s += "%C3%A9"; return s; }()}}, 400, ""},
      {"trimmed to 20", {{"playername", "++" + std::string(20, 't') + "++"}}, 200, std::string(20, 't')},
      {"address of 254", {{"address", std::string(254, 'a')}}, 200, "Ann"},
      {"address of 255", {{"address", std::string(255, 'a')}}, 400, ""},
      {"level 0", {{"level", "0"}}, 400, ""},
      {"level 7", {{"level", "7"}}, 400, ""},
      {"level -1", {{"level", "-1"}}, 400, ""},
      {"level +1", {{"level", "%2B1"}}, 400, ""},
      {"level 1.5", {{"level", "1.5"}}, 400, ""},
      {"level one", {{"level", "one"}}, 400, ""},
      {"level twice", {{"level", "1&level=2"}}, 400, ""},
      {"score 32768", {{"upscore", "32768"}}, 400, ""},
      {"score -1", {{"upscore", "-1"}}, 400, ""},
      {"score huge", {{"upscore", "99999999999999999999"}}, 400, ""},
      {"score 1e3", {{"upscore", "1e3"}}, 400, ""},
      {"score 32767", {{"upscore", "32767"}}, 200, "Ann"},
      {"score 0", {{"upscore", "0"}}, 200, "Ann"},
      {"30 February", {{"update", "2026-02-30"}}, 400, ""},
      {"month 13", {{"update", "2026-13-01"}}, 400, ""},
      {"slashes", {{"update", "2026%2F01%2F02"}}, 400, ""},
      {"short year", {{"update", "26-01-02"}}, 400, ""},
      {"day after tomorrow", {{"update", day(2)}}, 400, ""},
      {"tomorrow", {{"update", day(1)}}, 200, "Ann"},
      {"60 minutes", {{"uptime", "0h60m0s"}}, 400, ""},
      {"no hours", {{"uptime", "15m0s"}}, 400, ""},
      {"seconds only", {{"uptime", "900"}}, 400, ""},
      {"bad escape", {{"playername", "Ann%ZZ"}}, 400, ""},
      {"cut escape", {{"playername", "Ann%4"}}, 400, ""},
      {"control character", {{"playername", "A%01nn"}}, 400, ""},
      {"NUL", {{"playername", "A%00nn"}}, 400, ""},
      {"C1 control", {{"playername", "A%C2%85nn"}}, 400, ""},
      {"line break in address", {{"address", "a%0D%0Ab"}}, 400, ""},
      {"UTF-8", {{"playername", "Zo%C3%AB+%E2%82%AC"}}, 200, "Zo\u00EB \u20AC"},
      {"Windows-1252", {{"playername", "Zo%EB+%80%21"}}, 200, "Zo\u00EB \u20AC!"},
      {"other script", {{"playername", "%E6%BC%A2%E5%AD%97"}}, 200, "\u6F22\u5B57"},
      {"SQL", {{"playername", "%27%3B+DROP+TABLE+s%3B--"}}, 200, "'; DROP TABLE s;--"},
      {"HTML", {{"playername", "%3Cscript%3Ex%3C%2Fscript%3E"}}, 200, "<script>x</script>"},
      {"quotes", {{"playername", "%22Ann%22+%26+%27Bo%27"}}, 200, "\"Ann\" & 'Bo'"},
      {"HTML in address", {{"address", "%3Cb%3E%27%22%3B--"}}, 200, "Ann"},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

class UploadRulesTest : public testing::TestWithParam<Backend> {
 protected:
  UploadRulesTest() : server_(FreshDatabase(GetParam(), folder_), folder_ / "access.log") {}

  // The level 1 list as text, compared before and after an upload to tell whether anything was
  // stored. It suffices because every case that is accepted keeps level 1, and show=all is needed
  // because these uploads bring no replay.
  std::string Lists() { return Get(server_.Port(), "/api/v1/scores?level=1&show=all").body; }

  // Must stay declared before server_: the constructor needs the folder to make the database and
  // the log, and the folder must outlive the process that uses them.
  TempFolder folder_;
  ServerProcess server_;
};

TEST_P(UploadRulesTest, EachFieldIsCheckedAndNothingElseChanges) {
  // The cases share one server and one database, so stored rows pile up. That is why the list is
  // read afresh for each case instead of being expected empty.
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    // Each stored case has a score of its own, so it is the first row.
    const std::string before = Lists();
    Fields fields = Changed(c.changes);
    const Reply reply = Post(server_.Port(), UploadTarget(fields));
    // ASSERT ends the whole test at the first wrong status; the trace names the case, but the ones
    // after it are not run.
    ASSERT_EQ(reply.status, c.status) << reply.body;
    if (c.status == 400) {
      EXPECT_TRUE(reply.body.starts_with("Not stored: ")) << reply.body;
      EXPECT_EQ(Lists(), before);
      continue;
    }
    const std::string page = Get(server_.Port(), "/pomavert/toplist.asp?level=1&show=all").body;
    // The page must show the decoded, trimmed name, escaped for HTML. The expected text goes
    // through the server's own EscapeHtml, so the test with the image tag below checks the
    // escaping against a fixed text.
    EXPECT_NE(page.find("<td class=\"name\">" + server::EscapeHtml(c.shownName) + "</td>"), std::string::npos);
    // This must hold even where only the address differs: "address of 254" and "HTML in address"
    // both add an Ann with 123 points, so the address helps to tell entries apart.
    EXPECT_NE(Lists(), before);
    // The same upload again is answered alike and stores nothing.
    EXPECT_EQ(Post(server_.Port(), UploadTarget(fields)).status, 200);
    const std::string after = Lists();
    EXPECT_EQ(Post(server_.Port(), UploadTarget(fields)).status, 200);
    EXPECT_EQ(Lists(), after);
  }
}

TEST_P(UploadRulesTest, NoAnswerShowsTheAddressOrAnUnescapedName) {
  const std::string address = "secret%3Cb%3E%40example.org";
  Fields fields = GameFields("<img src=x>", 500);
  // Relies on the address being the last field GameFields gives; a field added after it would be
  // overwritten instead.
  fields.back().second = address;
  ASSERT_EQ(Post(server_.Port(), UploadTarget(fields)).status, 200);

  for (const char* target : {"/pomavert/toplist.asp?level=1&show=all", "/api/v1/scores?level=1&show=all", "/pomavert/toplist.asp?show=all",
                             "/api/v1/scores?level=1&period=day&show=all"}) {
    const Reply reply = Get(server_.Port(), target);
    EXPECT_EQ(reply.status, 200) << target;
    // Only the plain start of the address is searched for, so it is found whichever way the rest
    // of it might be escaped.
    EXPECT_EQ(reply.body.find("secret"), std::string::npos) << target;
    EXPECT_EQ(reply.body.find("<img"), std::string::npos) << target;
  }
  EXPECT_NE(Get(server_.Port(), "/pomavert/toplist.asp?show=all").body.find("&lt;img src=x&gt;"), std::string::npos);
  EXPECT_NE(Get(server_.Port(), "/api/v1/scores?show=all").body.find("\"\\u003cimg src=x\\u003e\""), std::string::npos);
  EXPECT_EQ(ReadText(folder_ / "access.log").find("secret"), std::string::npos);
}

// The TEST_P bodies above run only for the backends given to them here.
POMAVERT_ON_BOTH_DATABASES(UploadRulesTest);

}  // namespace
}  // namespace pomavert::test
