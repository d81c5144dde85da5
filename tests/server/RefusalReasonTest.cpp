// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "server/pages/ListRequest.h"
#include "server/service/UploadForm.h"

namespace pomavert::test {
namespace {

// The reason a refused request is answered with names the limits the game
// and the server share, so a player or an operator can see what was wrong.
TEST(RefusalReason, NamesTheSharedLimits) {
  const server::Day today = server::TodayUtc();
  const auto upload = [&today](const std::string& level, const std::string& name, const std::string& score) {
    return "level=" + level + "&playername=" + name + "&upscore=" + score +
           "&update=" + server::FormatIsoDate(today) + "&uptime=0h1m0s&address=a";
  };
  const struct {
    std::string query;
    std::string reason;
  } cases[] = {
      {upload("1", "Ann", "10"), ""},
      {"level=1&playername=Ann", "the field \"upscore\" is missing"},
      {upload("7", "Ann", "10"), "the level is not a whole number from 1 to 6"},
      {upload("0", "Ann", "10"), "the level is not a whole number from 1 to 6"},
      {upload("6", "Ann", "10"), ""},
      {upload("1", "Ann", "32768"), "the score is not a whole number from 0 to 32767"},
      {upload("1", "Ann", "32767"), ""},
      {upload("1", std::string(21, 'n'), "10"), "the name is longer than 20 characters"},
      {upload("1", std::string(20, 'n'), "10"), ""},
  };
  for (const auto& c : cases) {
    const auto check = server::CheckUpload(server::ReadQueryFields(c.query), today);
    EXPECT_EQ(check.Reason, c.reason) << c.query;
    EXPECT_EQ(check.Accepted.has_value(), c.reason.empty()) << c.query;
  }
}

TEST(RefusalReason, ListOfAnUnknownLevelNamesTheLevelsThereAre) {
  EXPECT_EQ(server::ReadListQuery(server::ReadQueryFields("level=7")).Reason,
            "the level is not a whole number from 1 to 6");
  EXPECT_TRUE(server::ReadListQuery(server::ReadQueryFields("level=6")).Accepted);
}

}  // namespace
}  // namespace pomavert::test
