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
  const std::string database = FreshDatabase(Backend::PostgreSQL, folder);
  // Both create the schema at the same moment; one waits for the other.
  auto startA = std::async(std::launch::async, [&] { return std::make_unique<ServerProcess>(database, folder / "a.log"); });
  auto startB = std::async(std::launch::async, [&] { return std::make_unique<ServerProcess>(database, folder / "b.log"); });
  const auto a = startA.get();
  const auto b = startB.get();

  ASSERT_EQ(Post(a->Port(), UploadTarget(GameFields("Through A", 300))).status, 200);
  ASSERT_EQ(Post(b->Port(), UploadTarget(GameFields("Through B", 200))).status, 200);
  ASSERT_EQ(Post(b->Port(), UploadTarget(GameFields("Through A", 300))).status, 200);  // the same upload again

  for (const ServerProcess* server : {a.get(), b.get()}) {
    const std::string list = Get(server->Port(), "/api/v1/scores?level=1").body;
    const auto first = list.find("\"name\":\"Through A\""), second = list.find("\"name\":\"Through B\"");
    EXPECT_TRUE(first < second && second != std::string::npos) << list;
    EXPECT_EQ(list.find("\"name\":\"Through A\"", first + 1), std::string::npos) << list;
  }
}

}  // namespace
}  // namespace pomavert::test
