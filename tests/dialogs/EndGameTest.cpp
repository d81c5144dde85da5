// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include "DialogFixture.h"
#include "dialogs/EndGame.h"
#include "scores/TrimTrailing.h"

namespace pomavert::test {
namespace {

using namespace std::chrono_literals;

// The graded tables end with 30 points in 800 seconds on every level.
class EndOfGame : public DialogTest {
 protected:
  // A level-2 game started `seconds` before its end with `score`, ended
  // with `name` typed on the name page.
  void End(std::int16_t score, std::int32_t seconds, const std::string& name) {
    state.Level = 2;
    state.Score = score;
    // One moment serves as the end and as the base for the start, so the game lasts exactly
    // `seconds`, however slowly the test runs.
    const Moment end = Now();
    state.StartTime = end - std::chrono::seconds(seconds);
    // The callbacks stand in for the window: they lock the board, record messages, answer the name
    // page and note a new best score. The name goes into the same `state` that is passed in, as if
    // the player had typed it.
    EndGame(state, state, end, files,
            {[this] { boardLocked = true; },
             [this](const Message& m) { shown.push_back(m); },
             [this, name] {
               ++namePages;
               state.PlayerName = name;
             },
             [this](int s) { best.push_back(s); }});
  }

  // Reads the list from disk again, so the tests see what was really written and not what the game
  // state remembers.
  std::vector<std::string> Level2Names() const {
    std::vector<std::string> names;
    const TopList list = ReadTopList(files.List);
    for (int rank = 1; rank <= 8; ++rank) names.push_back(TrimTrailing(list.Entry(2, rank).EntryName));
    return names;
  }

  bool boardLocked = false;
  int namePages = 0;
  std::vector<int> best;
};

struct QualifyCase {
  const char* name;
  std::int16_t score;
  std::int32_t seconds;
  bool qualifies;
};

class Qualification : public EndOfGame, public ::testing::WithParamInterface<QualifyCase> {};

TEST_P(Qualification, OnlyAPlaceInTheTableAsksForTheName) {
  // The raw bytes are kept so that a result outside the table can be shown to leave the file
  // exactly as it was.
  const Bytes before = FileBytes();
  End(GetParam().score, GetParam().seconds, "Ann");

  EXPECT_TRUE(state.GameOver);
  EXPECT_TRUE(boardLocked);
  // Stops here when no message came, since the next lines read the first one.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].Text, "Game over!");
  EXPECT_EQ(shown[0].Left, 110);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(namePages, GetParam().qualifies ? 1 : 0);
  if (GetParam().qualifies) {
    // The qualifying cases beat only the last entry, so the new name takes rank 8 and its result
    // becomes the threshold for the level.
    EXPECT_EQ(Level2Names().back(), "Ann");
    EXPECT_EQ(state.MinScore[2], GetParam().score);
    EXPECT_EQ(state.MinScoreTime[2], GetParam().seconds);
  } else {
    EXPECT_EQ(FileBytes(), before);
  }
}

// The cases stand around the last entry of 30 points in 800 seconds. Score counts before time, so
// 31 points in 5000 seconds get in and 29 in one second do not; on equal scores only a shorter
// time wins, and a full tie stays out.
INSTANTIATE_TEST_SUITE_P(Results, Qualification,
                         ::testing::Values(QualifyCase{"HigherScore", 31, 5000, true},
                                           QualifyCase{"EqualScoreShorterTime", 30, 799, true},
                                           QualifyCase{"EqualScoreEqualTime", 30, 800, false},
                                           QualifyCase{"EqualScoreLongerTime", 30, 801, false},
                                           QualifyCase{"LowerScore", 29, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndOfGame, NoNameRecordsNothing) {
  const Bytes before = FileBytes();
  // 500 points would rank first, so the name page does appear; the empty name alone keeps the
  // result out of the file and the best score at 100.
  End(500, 60, "");
  EXPECT_EQ(namePages, 1);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_TRUE(best.empty());
  EXPECT_EQ(state.MaxScore[2], 100);
}

TEST_F(EndOfGame, NewBestScoreShowsAtOnceAndRanksFirst) {
  End(500, 60, "Ann");
  EXPECT_EQ(best, std::vector<int>{500});
  EXPECT_EQ(state.MaxScore[2], 500);
  EXPECT_EQ(Level2Names().front(), "Ann");
  // The former leader moves down one rank and is not overwritten.
  EXPECT_EQ(Level2Names()[1], "L2 #1");
  EXPECT_EQ(state.EndTime - state.StartTime, 60s);
}

TEST_F(EndOfGame, ScoreBelowTheBestRanksInItsPlaceWithoutNewBest) {
  End(75, 60, "Ann");
  EXPECT_TRUE(best.empty());
  // Later entries each move down one place, and \"L2 #8\" drops off the end.
  EXPECT_EQ(Level2Names(),
            (std::vector<std::string>{"L2 #1", "L2 #2", "L2 #3", "Ann", "L2 #4", "L2 #5", "L2 #6", "L2 #7"}));
}

// A file that cannot be rewritten is not a recorded result: the player hears
// so, with the file and the reason.
TEST_F(EndOfGame, AFileThatCannotBeWrittenIsReportedWithItsReason) {
  // A directory in place of the file makes writing fail whatever the user's permissions. The
  // thresholds were loaded when the fixture was built, so 500 points still qualify.
  std::filesystem::remove(files.List);
  std::filesystem::create_directory(files.List);
  End(500, 60, "Ann");
  // The first message is the end of the game, the second the failed write.
  ASSERT_EQ(shown.size(), 2u);
  const std::string text = shown[1].Text.toStdString();
  EXPECT_NE(text.find("could not be written"), std::string::npos) << text;
  EXPECT_NE(text.find(files.List.string() + ": Is a directory"), std::string::npos) << text;
}

}  // namespace
}  // namespace pomavert::test
