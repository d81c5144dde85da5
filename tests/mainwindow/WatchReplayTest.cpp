// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Watching a recorded game on the main window: from the high score window,
// from a file, driven by the keys and the strip; the game under way waits
// untouched, and a watched game writes no record and records nothing.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "ReplayFaults.h"
#include "ModalWindows.h"
#include "WindowFixture.h"
#include "dialogs/frmDialog.h"
#include "dialogs/frmTopList.h"
#include "game/AutoPlay.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "mainwindow/GameRecording.h"
#include "mainwindow/ReplayStrip.h"
#include "mainwindow/ReplayViewer.h"
#include "mainwindow/ReplayWatcher.h"
#include "platform/Files.h"
#include "platform/ui/PictureSurface.h"
#include "render/ButtonEx.h"
#include "scores/TopListReplays.h"

namespace pomavert::test {
namespace {

namespace fs = std::filesystem;

class WatchReplayTest : public PlayingWindowTest {
 protected:
  void Key(int key) { QTest::keyClick(window.get(), static_cast<Qt::Key>(key)); }

  bool WatchedToTheEnd() { return window->Replays().Watching() && window->Replays().Watcher()->Finished(); }
};

// A saved game from before replays, three cells left: one move fills the
// board, and the result is entered under a name.
SavedGame AlmostFullBoard() {
  SavedGame game;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) game.board[SavedBoardByte(x, y)] = static_cast<CellCode>(1 + (x + 2 * y) % 7);
  game.board[SavedBoardByte(2, 9)] = Empty;
  game.board[SavedBoardByte(5, 5)] = Empty;
  game.board[SavedBoardByte(9, 1)] = Empty;
  game.score = 120;
  return game;
}

TEST_F(WatchReplayTest, ARecordWatchedFromTheHighScoresEndsOnTheBoardThatEndedTheGame) {
  install.WriteSavedGame(AlmostFullBoard());
  Open("[Settings]\nAutoSave=True\n");
  WhenShown<frmDialog>([&](frmDialog& dialog) {
    QTest::keyClicks(dialog.txtPlayInfo0, "Ann");
    QTest::keyClick(dialog.txtPlayInfo0, Qt::Key_Return);
  });
  ClickCell(19);
  ClickCell(29);
  ASSERT_TRUE(QTest::qWaitFor([&] { return state.GameOver && !state.PlayerName.empty(); }, 5000));
  const GameState ended = state;
  const TopListFiles files = TopListFilesIn(install.Folder() / "data");
  const auto listBefore = ReadWholeFile(files.List);
  const auto lastBefore = ReadWholeFile(install.Data("last.replay"));
  ASSERT_TRUE(listBefore && lastBefore);
  messages.clear();  // the game's own "Game over!"

  // The first row chosen with the keyboard, Enter on it.
  WhenShown<frmTopList>([&](frmTopList& list) {
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ChosenRow(), 0);
    QTest::keyClick(&list, Qt::Key_Return);
  });
  window->ShowTopList();
  ASSERT_TRUE(window->Replays().Watching());
  EXPECT_TRUE(window->Replays().Strip()->isVisible());
  EXPECT_FALSE(window->cmdNewGame->isVisible());
  EXPECT_FALSE(window->picMain->isEnabled()) << "the board takes no clicks while a replay plays";
  EXPECT_FALSE(state.GameOver) << "the replay begins at its start";

  Key(Qt::Key_4);
  EXPECT_EQ(window->Timers().Speed(), 4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return WatchedToTheEnd(); }, 10000));
  EXPECT_EQ(state.Board.codes, ended.Board.codes) << "the board on screen is the one that ended the game";
  EXPECT_EQ(state.Score, ended.Score);
  EXPECT_TRUE(state.GameOver);
  QTest::qWait(100);
  EXPECT_EQ(ReadWholeFile(files.List), listBefore) << "watching writes no high score";
  EXPECT_EQ(ReadWholeFile(install.Data("last.replay")), lastBefore) << "nor a last game";
  EXPECT_EQ(messages.size(), 0u) << "no end of game told for a replay: " << (messages.empty() ? "" : messages.front());

  Key(Qt::Key_Escape);
  EXPECT_FALSE(window->Replays().Watching());
  EXPECT_TRUE(window->cmdNewGame->isVisible());
  EXPECT_EQ(state.Board.codes, ended.Board.codes);
  EXPECT_EQ(state.PlayerName, ended.PlayerName);
}

// The player's game under way waits while another is watched; the keys
// pause, step both ways, and jump to the end.
TEST_F(WatchReplayTest, TheKeysDriveTheReplayAndTheGameComesBackUntouched) {
  picker.Pin(77);
  Open("[Settings]\nAutoSave=True\n");
  ASSERT_NO_FATAL_FAILURE(PlayMoves(4));
  const Replay watched = window->Recording().Recording();
  const PlaybackResult whole = PlayBack(watched);
  ASSERT_FALSE(whole.fault) << *whole.fault;
  ASSERT_EQ(whole.moves, 4);
  std::vector<BoardGrid> boards;
  PlayBack(watched, [&](const RulesState& s, int) { boards.push_back(s.Board); });

  // The game goes on a little, so that the game differs from the replay's end.
  ASSERT_NO_FATAL_FAILURE(PlayMoves(2));
  ASSERT_FALSE(state.GameOver);
  const GameState waiting = state;
  const std::size_t recorded = window->Recording().Recording().events.size();
  fs::remove(install.Data("s.sav"));

  PlaybackFault fault;
  ASSERT_TRUE(window->Replays().Watch(watched, &fault)) << fault;
  EXPECT_TRUE(fs::exists(install.Data("s.sav"))) << "the game is saved before the replay plays";
  EXPECT_EQ(state.Board.codes, boards[0].codes) << "the replay's start";

  Key(Qt::Key_Space);
  ASSERT_TRUE(window->Replays().Paused());
  QTest::qWait(600);
  EXPECT_EQ(window->Replays().Watcher()->MovesPlayed(), 0) << "a paused replay waits";

  Key(Qt::Key_Right);
  EXPECT_EQ(window->Replays().Watcher()->MovesPlayed(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Replays().Watcher()->TurnAtRest(); }, 5000));
  EXPECT_EQ(state.Board.codes, boards[1].codes) << "one move on, its turn played out";

  Key(Qt::Key_Right);
  Key(Qt::Key_Right);  // the second finishes the first's turn at once
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Replays().Watcher()->TurnAtRest(); }, 5000));
  EXPECT_EQ(window->Replays().Watcher()->MovesPlayed(), 3);
  EXPECT_EQ(state.Board.codes, boards[3].codes);

  Key(Qt::Key_Left);
  EXPECT_EQ(window->Replays().Watcher()->MovesPlayed(), 2);
  EXPECT_EQ(state.Board.codes, boards[2].codes) << "one move back";

  Key(Qt::Key_End);
  EXPECT_TRUE(window->Replays().Watcher()->Finished());
  EXPECT_EQ(state.Board.codes, whole.state.Board.codes);
  EXPECT_EQ(state.Score, whole.state.Score);

  Key(Qt::Key_Escape);
  ASSERT_FALSE(window->Replays().Watching());
  EXPECT_EQ(state.Board.codes, waiting.Board.codes) << "the game that waited";
  EXPECT_EQ(state.Score, waiting.Score);
  EXPECT_EQ(state.NextBalls, waiting.NextBalls);
  EXPECT_EQ(state.Level, waiting.Level);
  EXPECT_TRUE(window->picMain->isEnabled());
  EXPECT_EQ(window->Recording().Recording().events.size(), recorded) << "watching records nothing";

  // The game goes on and is still recorded as one game.
  ASSERT_NO_FATAL_FAILURE(PlayMoves(1));
  const PlaybackResult after = PlayBack(window->Recording().Recording());
  ASSERT_FALSE(after.fault) << *after.fault;
  EXPECT_EQ(after.state.Board.codes, state.Board.codes);
}

// The strip's buttons do what the keys do; a replay that cannot be watched
// is told in a message and the game stays.
TEST_F(WatchReplayTest, TheStripAndABadFile) {
  picker.Pin(5);
  Open("[Settings]\nAutoSave=True\n");
  ASSERT_NO_FATAL_FAILURE(PlayMoves(3));
  const Replay watched = window->Recording().Recording();
  const GameState waiting = state;
  const fs::path file = install.Folder() / "shared.pomavert-replay";
  ASSERT_TRUE(WriteReplayFile(file, watched));

  ASSERT_TRUE(window->WatchReplayFile(file));
  emit window->Replays().Strip()->Button(ReplayStrip::Fast)->Click();
  EXPECT_EQ(window->Timers().Speed(), 4);
  emit window->Replays().Strip()->Button(ReplayStrip::ToEnd)->Click();
  EXPECT_TRUE(window->Replays().Watcher()->Finished());
  EXPECT_EQ(state.Board.codes, waiting.Board.codes) << "the recorded game's own board";
  emit window->Replays().Strip()->Button(ReplayStrip::Stop)->Click();
  EXPECT_FALSE(window->Replays().Watching());
  EXPECT_EQ(window->Timers().Speed(), 1);

  const fs::path bad = install.Folder() / "bad.pomavert-replay";
  ASSERT_TRUE(WriteFileAtomically(bad, Bytes{'P', 'O', 'M'}));
  messages.clear();
  EXPECT_FALSE(window->WatchReplayFile(bad));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages.front().ends_with("\n" + bad.string())) << "the file on a line of its own: " << messages.front();
  EXPECT_FALSE(window->Replays().Watching());
  EXPECT_TRUE(window->picMain->isEnabled());
}

// The move that fills the board is made and the window closed while it
// walks: the turn is played out at the close, and the game it ends is kept
// as the last game, whole.
TEST_F(WatchReplayTest, AGameEndedByTheTurnThatClosingFinishesIsKeptAsTheLastGame) {
  install.WriteSavedGame(AlmostFullBoard());
  Open("[Settings]\nAutoSave=True\n");
  ClickCell(19);
  ClickCell(29);
  ASSERT_EQ(window->Turn().Phase(), TurnPhase::Moving);
  Close();
  ASSERT_TRUE(state.GameOver);
  ReplayReadFault fault;
  const auto last = ReadReplayFile(install.Data("last.replay"), &fault);
  ASSERT_TRUE(last) << fault;
  const PlaybackResult result = PlayBack(*last);
  ASSERT_FALSE(result.fault) << *result.fault;
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.state.Board.codes, state.Board.codes);
  EXPECT_FALSE(fs::exists(install.Data("s.sav"))) << "a finished game is not kept to be continued";
}

}  // namespace
}  // namespace pomavert::test
