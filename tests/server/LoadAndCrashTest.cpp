// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "Backends.h"
#include "Http.h"
#include "ServerProcess.h"
#include "server/storage/ScoreStore.h"

namespace pomavert::test {
namespace {

using namespace server;

// How many times each name is listed on level 1, over every page.
std::map<std::string, int> ListedNames(const std::string& location) {
  ScoreStore store(OpenDatabase(location));
  std::map<std::string, int> names;
  for (int page = 1;; ++page) {
    const ScoreList list = store.List({1, Period::All, page}, TodayUtc());
    for (const auto& row : list.Rows) ++names[row.PlayerName];
    if (!list.HasNextPage) return names;
  }
}

class LoadAndCrashTest : public testing::TestWithParam<Backend> {
 protected:
  LoadAndCrashTest() : location_(FreshDatabase(GetParam(), folder_)) {}
  TempFolder folder_;
  std::string location_;
};

// Uploads from `client` one after another on one kept-alive connection until
// `count` are sent or `stop` is set; the names answered 200 go to `stored`.
void UploadStream(int port, const std::string& prefix, int count, const std::atomic<bool>& stop,
                  std::vector<std::string>& stored, std::mutex& lock) {
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_read_timeout(10);
  client.set_url_encode(false);
  for (int i = 0; i < count && !stop; ++i) {
    const std::string name = prefix + std::to_string(i);
    const auto result = client.Post(UploadTarget(GameFields(name, (i * 7919) % 32768)), "", "");
    if (result && result->status == 200) {
      std::lock_guard<std::mutex> guard(lock);
      stored.push_back(name);
    }
  }
}

TEST_P(LoadAndCrashTest, TwoThousandUploadsFromSixteenClientsAreEachStoredOnce) {
  ServerProcess server(location_, folder_ / "access.log");
  std::vector<std::string> stored;
  std::mutex lock;
  std::atomic<bool> stop = false;
  std::vector<std::thread> clients;
  for (int c = 0; c < 16; ++c)
    clients.emplace_back(UploadStream, server.Port(), "c" + std::to_string(c) + "-", 125, std::cref(stop),
                         std::ref(stored), std::ref(lock));
  for (auto& client : clients) client.join();
  EXPECT_EQ(server.Stop(SIGTERM), 0);

  EXPECT_EQ(stored.size(), 2000u);
  const auto listed = ListedNames(location_);
  EXPECT_EQ(listed.size(), stored.size());
  for (const auto& name : stored) {
    const auto found = listed.find(name);
    ASSERT_NE(found, listed.end()) << name;
    EXPECT_EQ(found->second, 1) << name;
  }
}

std::size_t Count(const std::vector<std::string>& stored, std::mutex& lock) {
  std::lock_guard guard(lock);
  return stored.size();
}

// Waits, ten seconds at most, until an upload beyond the first `count` has been answered.
void WaitForMoreThan(const std::vector<std::string>& stored, std::mutex& lock, std::size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Count(stored, lock) <= count && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_P(LoadAndCrashTest, EveryAnsweredUploadSurvivesFiftyKills) {
  std::mt19937 random(20261217);
  std::vector<std::string> stored;
  std::mutex lock;
  for (int run = 0; run < 50; ++run) {
    const std::size_t storedBefore = Count(stored, lock);
    ServerProcess server(location_, folder_ / "access.log");
    std::atomic<bool> stop = false;
    std::vector<std::thread> clients;
    for (int c = 0; c < 2; ++c)
      clients.emplace_back(UploadStream, server.Port(), "k" + std::to_string(run) + "-" + std::to_string(c) + "-",
                           100'000, std::cref(stop), std::ref(stored), std::ref(lock));
    // The kill falls at a random moment after the first answer of this run,
    // so that a slow start on a busy machine still leaves uploads to check.
    WaitForMoreThan(stored, lock, storedBefore);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 60)(random)));
    EXPECT_EQ(server.Stop(SIGKILL), 128 + SIGKILL);
    stop = true;
    for (auto& client : clients) client.join();
  }

  ASSERT_GE(stored.size(), 50u) << "every run answers an upload before its kill";
  const auto listed = ListedNames(location_);
  for (const auto& name : stored) EXPECT_EQ(listed.count(name), 1u) << name;
  if (GetParam() == Backend::SQLite) {
    const auto check = OpenDatabase(location_)->Connect()->Run("PRAGMA integrity_check");
    ASSERT_EQ(check.size(), 1u);
    EXPECT_EQ(check[0][0], "ok");
  }
}

POMAVERT_ON_BOTH_DATABASES(LoadAndCrashTest);

}  // namespace
}  // namespace pomavert::test
