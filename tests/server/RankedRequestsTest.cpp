// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bodies of ranked play requests, read strictly, and the seeds dealt.
#include <gtest/gtest.h>

#include <numeric>

#include "server/service/DealtSeeds.h"
#include "server/service/RankedRequests.h"

namespace pomavert::server {
namespace {

// Exercises the ranked request readers with well-formed and broken JSON bodies, and the seed
// dealing with known hash values. Each reader gives back either an Accepted value, whose fields
// are compared one by one, or a Reason that must contain the expected words. The two tests share
// this game id: the first splices it into bodies as text, the second parses it into the id that is
// hashed.
const std::string kGame = "000102030405060708090a0b0c0d0e0f";

TEST(RankedRequests, ReadsEachRequestAndRefusesAnythingElseWithTheReason) {
  // The keys are out of their usual order and the spacing is uneven, so acceptance here shows that
  // neither matters.
  const auto move = ReadMoveRequest(R"( { "ms" : 4200, "to":[9, 1],"from":[3,4],"move":12,
                                        "game":")" + kGame + R"(", "protocol":1 } )");
  ASSERT_TRUE(move.Accepted) << move.Reason;
  EXPECT_EQ(GameIdText(move.Accepted->Game), kGame);
  EXPECT_EQ(move.Accepted->Move, 12u);
  EXPECT_EQ(move.Accepted->From, MakeCell(3, 4));
  EXPECT_EQ(move.Accepted->To, MakeCell(9, 1));
  EXPECT_EQ(move.Accepted->Ms, 4200u);
  // 4294967295 is 2^32 - 1, the largest ms that is taken; the moves table below tries one more and
  // is refused.
  const auto resume = ReadResumeRequest(R"({"protocol":1,"game":")" + kGame + R"(","resume":2,"ms":4294967295})");
  ASSERT_TRUE(resume.Accepted) << resume.Reason;
  EXPECT_EQ(resume.Accepted->Ms, 4294967295u);
  EXPECT_EQ(ReadStartRequest(R"({"level":5,"protocol":1})").Accepted->Level, 5);

  struct Case {
    const char* body;
    const char* reason;  // what the refusal says
  };
  // Refusals come from two stages. 0 and 6 are well-formed numbers and fail the level's range,
  // while -1, 01, 1e0 and the thirteen-digit number already fail as values, so their reason names
  // no field. The quoted "1" is a well-formed value of the wrong kind, and so gets the level's own
  // reason.
  const Case starts[] = {
      {"", "not a JSON object"},
      {"[1]", "not a JSON object"},
      {R"({"protocol":1,"level":1)", "not a JSON object"},
      {R"({"protocol":1,"level":1} x)", "more than one JSON object"},
      {R"({"protocol":1})", "level is missing"},
      {R"({"protocol":1,"level":0})", "level is not a whole number from 1 to 5"},
      {R"({"protocol":1,"level":6})", "level is not a whole number from 1 to 5"},
      {R"({"protocol":1,"level":-1})", "not a whole number, a plain string or a pair"},
      {R"({"protocol":1,"level":01})", "not a whole number, a plain string or a pair"},
      {R"({"protocol":1,"level":1e0})", "not a whole number, a plain string or a pair"},
      {R"({"protocol":1,"level":"1"})", "level is not a whole number from 1 to 5"},
      {R"({"protocol":1,"level":1,"level":1})", "level comes twice"},
      {R"({"protocol":1,"level":1,"name":"x"})", "name is not one of this request's"},
      {R"({"protocol":2,"level":1})", "speaks protocol 1"},
      {R"({"protocol":1,"le\u0076el":1})", "name is not a plain string"},
      {R"({"protocol":1,"level":1234567890123})", "not a whole number, a plain string or a pair"},
  };
  for (const Case& c : starts) {
    const auto read = ReadStartRequest(c.body);
    EXPECT_FALSE(read.Accepted) << c.body;
    EXPECT_NE(read.Reason.find(c.reason), std::string::npos) << c.body << ": " << read.Reason;
  }
  // Ends after a comma, so that a case only appends the fields from "from" onward; cases with a
  // bad game or move spell out the whole body.
  const std::string base = R"({"protocol":1,"game":")" + kGame + R"(","move":1,)";
  // Cell coordinates of 0 and 10 are refused here, while 9 was accepted above. The last body also
  // has an unknown field, "pad", yet must be refused for its length, so the size is judged before
  // the names.
  const std::pair<std::string, const char*> moves[] = {
      {base + R"("from":[0,4],"to":[1,1],"ms":0})", "from is not a cell"},
      {base + R"("from":[1,4],"to":[1,10],"ms":0})", "to is not a cell"},
      {base + R"("from":[1,4,5],"to":[1,1],"ms":0})", "not a whole number, a plain string or a pair"},
      {base + R"("from":[1,4],"to":[1,1],"ms":4294967296})", "ms is not a whole number from 0 to 4294967295"},
      {R"({"protocol":1,"game":"000102030405060708090A0B0C0D0E0F","move":1,"from":[1,4],"to":[1,1],"ms":0})",
       "game is not 32 lowercase hex digits"},
      {R"({"protocol":1,"game":"0001","move":1,"from":[1,4],"to":[1,1],"ms":0})", "game is not 32 lowercase"},
      {R"({"protocol":1,"game":")" + kGame + R"(","move":0,"from":[1,4],"to":[1,1],"ms":0})",
       "move is not a whole number from 1"},
      {base + R"("from":[1,4],"to":[1,1],"ms":0,"pad":")" + std::string(1000, 'x') + "\"}", "longer than 1024"},
  };
  for (const auto& [body, reason] : moves) {
    const auto read = ReadMoveRequest(body);
    EXPECT_FALSE(read.Accepted) << body;
    EXPECT_NE(read.Reason.find(reason), std::string::npos) << body << ": " << read.Reason;
  }
}

// Worked out apart, with Python's hmac module: the first four bytes of
// HMAC-SHA-256 keyed with the bytes 0..31 over the id 00..0f and k.
TEST(DealtSeeds, AreTheFirstFourBytesOfTheKeyedHashOfTheGameAndTheirCount) {
  DealSecret secret{};
  std::iota(secret.begin(), secret.end(), 0);
  const RankedGameId game = *ParseGameId(kGame);
  EXPECT_EQ(DealtSeed(secret, game, 0), 3352424918u);
  EXPECT_EQ(DealtSeed(secret, game, 1), 766441927u);
  EXPECT_EQ(DealtSeed(secret, game, 3), 1108170568u);

  // Two seeds count as already dealt, so the first Reseed uses count 2 and the second count 3,
  // which must equal DealtSeed(secret, game, 3) above. The draw in between must not move the
  // count.
  DealtSeeds dealt(secret, game, 2);
  dealt.Reseed();
  EXPECT_EQ(dealt.LastSeed(), 1069091214u) << "counts on from the seeds dealt before";
  SeededNumbers expected;
  SeedNumbers(expected, 1069091214u);
  EXPECT_EQ(dealt.Next(), expected.NextUnit()) << "draws as a recorded seed does";
  dealt.Reseed();
  EXPECT_EQ(dealt.LastSeed(), 1108170568u);
}

}  // namespace
}  // namespace pomavert::server
