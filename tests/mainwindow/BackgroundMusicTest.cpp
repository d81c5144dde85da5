// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RecordingMusic.h"
#include "mainwindow/BackgroundMusic.h"

namespace pomavert {
namespace {

// Drives the background music with a recording player in place of real sound, and a flag in place
// of the timer. Starting plays track 0 and turns the timer on; each later advance changes the
// piece only once the player reports an end.
class MusicTest : public ::testing::Test {
 protected:
  GameState state;
  test::RecordingMusic player;
  bool timerRunning = false;
  // Declared last because it is built from the members above, which must exist first.
  BackgroundMusic music{state, player, [this](bool run) { timerRunning = run; }};
};

TEST_F(MusicTest, PiecesAlternateWhenOneEnds) {
  music.Start();
  EXPECT_TRUE(state.MusicOn);
  EXPECT_TRUE(timerRunning);
  music.Advance();  // still playing
  EXPECT_EQ(player.played, (std::vector<std::string>{"0.mid"}));
  // Three ends after track 0 give 1, 0, 1.
  for (int i = 0; i < 3; ++i) {
    player.ended = true;
    music.Advance();
  }
  EXPECT_EQ(player.played, (std::vector<std::string>{"0.mid", "1.mid", "0.mid", "1.mid"}));
  EXPECT_EQ(state.MusicTrack, 1);
}

TEST_F(MusicTest, StoppingAndStartingAgainBeginsWithTrackZero) {
  music.Start();
  player.ended = true;
  music.Advance();
  ASSERT_EQ(state.MusicTrack, 1);
  music.Stop();
  EXPECT_FALSE(state.MusicOn);
  EXPECT_FALSE(timerRunning);
  EXPECT_EQ(player.stops, 2);  // one between the pieces, one now
  music.Start();
  EXPECT_EQ(player.played.back(), "0.mid");
  EXPECT_EQ(state.MusicTrack, 0);
}

}  // namespace
}  // namespace pomavert
