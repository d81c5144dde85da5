// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <thread>

#include "Backends.h"
#include "Http.h"
#include "ServerProcess.h"

namespace pomavert::test {
namespace {

// Runs the admin command as a separate process on a database a live server process holds open,
// then checks both what the command printed and what the server answers over HTTP. Uploads go in
// through the server, Admin reads or changes the same database from outside, and later requests
// show whether the server took notice. The parameterised suite does this on SQLite and PostgreSQL;
// the backup test uses an SQLite database and starts a second server on the copy.
struct Outcome {
  int status = -1;
  std::string output;
};

// "pomavert-scores admin --db DATABASE ARGUMENTS", its standard output and
// exit status. Arguments are the test's own and hold no quotes.
Outcome Admin(const std::string& database, const std::string& arguments) {
  // The shell splits the unquoted arguments into words, while the quotes hold the database
  // together as one. Error output is joined to standard output, so a failed expectation can print
  // the command's complaint.
  const std::string command = std::string(POMAVERT_SCORES) + " admin --db '" + database + "' " + arguments + " 2>&1";
  Outcome outcome;
  FILE* admin = ::popen(command.c_str(), "r");
  if (!admin) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, admin)) outcome.output += buffer;
  // pclose waits for the command to end and returns a wait status, not the exit code itself. A
  // command ended by a signal has no exit code and counts as -1, like one that never started.
  const int status = ::pclose(admin);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// Relies on the address being the last field, as GameFields builds it. The address must come
// already form-encoded, since UploadTarget joins the fields as they are.
Fields WithAddress(Fields fields, const std::string& address) {
  fields.back().second = address;
  return fields;
}

class AdminTest : public testing::TestWithParam<Backend> {
 protected:
  // FreshDatabase needs the folder, so folder_ must stay declared before database_: members are
  // built in order of declaration, whatever the initialiser list says.
  AdminTest() : database_(FreshDatabase(GetParam(), folder_)) {}
  TempFolder folder_;
  std::string database_;
};

TEST_P(AdminTest, FindsRemovesAndBansWhileTheServerRuns) {
  ServerProcess server(database_, folder_ / "access.log");
  for (const auto& [name, score] : {std::pair{"Ann", 100}, {"Ann", 200}, {"Bea", 150}})
    ASSERT_EQ(Post(server.Port(), UploadTarget(GameFields(name, score))).status, 200);

  const Outcome recent = Admin(database_, "recent name Ann");
  ASSERT_EQ(recent.status, 0) << recent.output;
  std::istringstream lines(recent.output);
  std::string newest, older, more;
  // The newest upload is listed first: Ann's 200 went in after her 100, so it must be on the first
  // line.
  std::getline(lines, newest);
  std::getline(lines, older);
  EXPECT_FALSE(std::getline(lines, more)) << recent.output;  // Bea's is not Ann's
  EXPECT_NE(newest.find("\t200\t"), std::string::npos) << newest;
  EXPECT_NE(older.find("\t100\t"), std::string::npos) << older;
  EXPECT_EQ(recent.output.find("example.org"), std::string::npos);  // the address stays unshown
  const Outcome byAddress = Admin(database_, "recent address player@example.org");  // all three share it
  EXPECT_EQ(std::count(byAddress.output.begin(), byAddress.output.end(), '\n'), 3) << byAddress.output;
  EXPECT_EQ(Admin(database_, "recent name Nobody").status, 1);

  // The id is the text before the line's first tab, and is what the remove command takes.
  const std::string id = newest.substr(0, newest.find('\t'));
  EXPECT_EQ(Admin(database_, "remove " + id).status, 0);
  EXPECT_EQ(Admin(database_, "remove " + id).status, 1);  // gone already
  // Status 2 is for arguments that make no sense, 1 for a sensible request that finds nothing.
  EXPECT_EQ(Admin(database_, "remove x1").status, 2);
  const std::string list = Get(server.Port(), "/api/v1/scores?level=1&show=all").body;
  EXPECT_EQ(list.find("\"score\":200"), std::string::npos) << list;
  EXPECT_NE(list.find("\"score\":100"), std::string::npos) << list;

  ASSERT_EQ(Admin(database_, "ban name Bea").status, 0);
  ASSERT_EQ(Admin(database_, "ban address cheat@example.org").status, 0);
  // Each ban is tried alone: Bea comes with an address that is not banned, Cy with the banned one.
  // Cy's upload from the usual address then passes, so it was the address that was refused and not
  // the name.
  EXPECT_EQ(Post(server.Port(), UploadTarget(WithAddress(GameFields("Bea", 300), "other%40example.org"))).status, 403);
  EXPECT_EQ(Post(server.Port(), UploadTarget(WithAddress(GameFields("Cy", 300), "cheat%40example.org"))).status, 403);
  EXPECT_EQ(Post(server.Port(), UploadTarget(GameFields("Cy", 300))).status, 200);
  EXPECT_EQ(Admin(database_, "frobnicate").status, 2);
}

// The ETag a list page came with, asked for again: the raw answer.
std::string Revalidate(int port, const std::string& target, const std::string& tag) {
  return RawExchange(port, "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nIf-None-Match: " + tag +
                               "\r\n\r\n");
}

std::string TagOf(const std::string& raw) {
  // The 8 is the length of the line break plus "ETag: ". The value runs to the next line break and
  // keeps its quotes, so it can go back unchanged in If-None-Match.
  const auto at = raw.find("\r\nETag: ");
  return at == std::string::npos ? std::string() : raw.substr(at + 8, raw.find("\r\n", at + 8) - at - 8);
}

TEST_P(AdminTest, ARemovalMakesEveryCopyOfTheListsStale) {
  ServerProcess server(database_, folder_ / "access.log");
  for (const auto& [name, score] : {std::pair{"Ann", 100}, {"Bea", 150}})
    ASSERT_EQ(Post(server.Port(), UploadTarget(GameFields(name, score))).status, 200);
  const std::string target = "/api/v1/scores?level=1&show=all";
  const std::string tag = TagOf(RawExchange(server.Port(), "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n"));
  ASSERT_FALSE(tag.empty());
  // The tag has to be good before the removal; otherwise the 200 further down would prove nothing.
  ASSERT_EQ(StatusOf(Revalidate(server.Port(), target, tag)), 304);

  const Outcome recent = Admin(database_, "recent name Bea");
  ASSERT_EQ(Admin(database_, "remove " + recent.output.substr(0, recent.output.find('\t'))).status, 0);
  // The server learns of it at its next look at the database, once a second.
  std::string fresh;
  // The empty string has status 0, so the first try comes at once. At most 39 pauses of 100 ms
  // follow, 3.9 seconds in all, which leaves room for several of the server's looks.
  for (int tries = 0; tries < 40 && StatusOf(fresh) != 200; ++tries) {
    if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    fresh = Revalidate(server.Port(), target, tag);
  }
  ASSERT_EQ(StatusOf(fresh), 200) << "the removal left the old copy good";
  EXPECT_NE(TagOf(fresh), tag);
  EXPECT_EQ(fresh.find("Bea"), std::string::npos) << fresh;
  EXPECT_NE(fresh.find("Ann"), std::string::npos) << fresh;
}

POMAVERT_ON_BOTH_DATABASES(AdminTest);

TEST(AdminBackup, ARestoredCopyListsTheSame) {
  TempFolder folder;
  const std::string database = FreshDatabase(Backend::SQLite, folder);
  ServerProcess server(database, folder / "access.log");
  // Gives 40 entries to each of levels 1 to 3. As 37 and 500 share no factor, all 120 scores
  // differ (i = 13 gives 481, i = 14 gives 18), so the order of a list never hangs on a tie.
  for (int i = 0; i < 120; ++i)
    ASSERT_EQ(Post(server.Port(), UploadTarget(GameFields("P" + std::to_string(i), (i * 37) % 500, 1 + i % 3))).status,
              200);
  // Taken while the server runs.
  const Outcome backup = Admin(database, "backup " + (folder / "copy.sqlite").string());
  ASSERT_EQ(backup.status, 0) << backup.output;

  ServerProcess restored("sqlite:" + (folder / "copy.sqlite").string(), folder / "restored.log");
  for (const char* target : {"/api/v1/scores?level=1&show=all", "/api/v1/scores?level=1&page=2&show=all",
                             "/api/v1/scores?level=2&show=all", "/api/v1/scores?level=3&period=month&show=all"}) {
    // The status is checked first, since two equal error pages would also pass the comparison of
    // bodies.
    const Reply original = Get(server.Port(), target);
    EXPECT_EQ(original.status, 200);
    EXPECT_EQ(Get(restored.Port(), target).body, original.body) << target;
  }
  EXPECT_EQ(Admin("postgresql:///none", "backup " + (folder / "pg.dump").string()).status, 2);  // pg_dump's job
}

}  // namespace
}  // namespace pomavert::test
