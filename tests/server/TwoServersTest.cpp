// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <future>

#include "Backends.h"
#include "Http.h"
#include "ServerProcess.h"

namespace pomavert::test {
namespace {

// Several server processes share one PostgreSQL database.
TEST(TwoServersOnePostgreSQL, StartTogetherAndListWhatTheOtherStored) {
  TempFolder folder;
  // The database is made once, before either server starts, and both get the same location. Were
  // it made inside the two tasks, each server would have its own.
  const std::string database = FreshDatabase(Backend::PostgreSQL, folder);
  // Both create the schema at the same moment; one waits for the other.
  auto startA = std::async(std::launch::async, [&] { return std::make_unique<ServerProcess>(database, folder / "a.log"); });
  // The constructor returns only when its server listens, so two plain calls would run one after
  // the other and the second would find the schema ready. Two threads make the starts overlap.
  auto startB = std::async(std::launch::async, [&] { return std::make_unique<ServerProcess>(database, folder / "b.log"); });
  // An exception from a constructor is rethrown here, so a server that failed to start fails the
  // test.
  const auto a = startA.get();
  const auto b = startB.get();

  ASSERT_EQ(Post(a->Port(), UploadTarget(GameFields("Through A", 300))).status, 200);
  ASSERT_EQ(Post(b->Port(), UploadTarget(GameFields("Through B", 200))).status, 200);
  ASSERT_EQ(Post(b->Port(), UploadTarget(GameFields("Through A", 300))).status, 200);  // the same upload again

  // Each server must list both players, whichever one took the upload, with 300 ahead of 200.
  for (const ServerProcess* server : {a.get(), b.get()}) {
    const std::string list = Get(server->Port(), "/api/v1/scores?level=1&show=all").body;
    const auto first = list.find("\"name\":\"Through A\""), second = list.find("\"name\":\"Through B\"");
    // A name that is not found gives npos, the largest value, so this holds only when both names
    // are present and in order.
    EXPECT_TRUE(first < second && second != std::string::npos) << list;
    EXPECT_EQ(list.find("\"name\":\"Through A\"", first + 1), std::string::npos) << list;
  }
}

TEST(TwoServersOnePostgreSQL, ShareEachClientsUploadAllowance) {
  TempFolder folder;
  const std::string database = FreshDatabase(Backend::PostgreSQL, folder);
  // One upload a minute is slow enough that the allowance of 2 does not grow back while the test
  // runs.
  const std::vector<std::string> limited = {"--uploads-per-minute", "1", "--upload-burst", "2"};
  ServerProcess a(database, folder / "a.log", limited);
  ServerProcess b(database, folder / "b.log", limited);
  EXPECT_EQ(Post(a.Port(), UploadTarget(GameFields("Ann", 1))).status, 200);
  EXPECT_EQ(Post(b.Port(), UploadTarget(GameFields("Ann", 2))).status, 200);
  // This server has taken just one upload so far, so a count kept in each process would let this
  // one through.
  EXPECT_EQ(Post(a.Port(), UploadTarget(GameFields("Ann", 3))).status, 429);  // two servers, still two uploads
  EXPECT_EQ(Post(b.Port(), UploadTarget(GameFields("Ann", 4))).status, 429);
  const std::string other = RawExchange(
      b.Port(), "POST " + UploadTarget(GameFields("Bea", 5)) + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
      "127.0.0.2");
  EXPECT_EQ(StatusOf(other), 200);
}

}  // namespace
}  // namespace pomavert::test
