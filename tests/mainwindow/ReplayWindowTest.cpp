// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window records its game: one replay across runs beside the saved
// game, and the finished game's replay with its record and as the last game.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "ReplayFaults.h"
#include "ModalWindows.h"
#include "WindowFixture.h"
#include "dialogs/frmDialog.h"
#include "game/AutoPlay.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "mainwindow/GameRecording.h"
#include "platform/ui/PictureSurface.h"
#include "scores/TopListReplays.h"

namespace pomavert::test {
namespace {

namespace fs = std::filesystem;

class ReplayWindowTest : public PlayingWindowTest {
 protected:
  // Does not close the window itself: the tests call Close first, so that they can look at the
  // files between two runs.
  void Restart() {
    window.reset();
    state = GameState{};
    ASSERT_NO_FATAL_FAILURE(Open("[Settings]\nAutoSave=True\n"));
  }
};

TEST_F(ReplayWindowTest, AGameContinuedInALaterRunIsOneReplay) {
  picker.Pin(31);
  Open("[Settings]\nAutoSave=True\n");
  ASSERT_NO_FATAL_FAILURE(PlayMoves(3));
  Close();
  ASSERT_TRUE(fs::exists(install.Data("s.replay")));

  ASSERT_NO_FATAL_FAILURE(Restart());
  ASSERT_NO_FATAL_FAILURE(PlayMoves(3));
  ASSERT_FALSE(state.GameOver);
  Close();

  ReplayReadFault fault;
  const auto replay = ReadReplayFile(install.Data("s.replay"), &fault);
  ASSERT_TRUE(replay) << fault;
  // An empty restoredFrom means that the replay begins with a new game and not with a board taken
  // from a saved one.
  EXPECT_FALSE(replay->restoredFrom) << "one replay from the new game on";
  EXPECT_EQ(std::count_if(replay->events.begin(), replay->events.end(),
                          [](const ReplayEvent& e) { return e.kind == ReplayEvent::Kind::Resume; }),
            1);
  const PlaybackResult result = PlayBack(*replay);
  ASSERT_FALSE(result.fault) << *result.fault;
  // Three moves from each run, 3 + 3 = 6, with the single resume mark between them.
  EXPECT_EQ(result.moves, 6);
  const auto saved = install.ReadSavedGame();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(ReplayLeadsTo(*replay, 1, *saved)) << "the replay plays to the saved board and score";

  // A replay beside the saved game that leads elsewhere is not continued.
  SavedGame moved = *saved;
  std::swap(moved.board[0], moved.board[80]);
  // When the two swapped corner cells hold the same code the swap changes nothing; the middle cell
  // is then emptied, or filled with 1 if it was empty, so the board differs in either case.
  if (moved.board == saved->board) moved.board[40] = moved.board[40] == Empty ? 1 : Empty;
  // Only the saved game is rewritten. The replay of the second run stays beside it and now leads
  // to another board.
  install.WriteSavedGame(moved);
  ASSERT_NO_FATAL_FAILURE(Restart());
  EXPECT_EQ(window->Recording().Recording().restoredFrom, moved) << "the board the game started from";
}

// A saved game from before replays: the last free cells fill, the result
// is entered under a name.
TEST_F(ReplayWindowTest, AFinishedGameKeepsItsReplayWithItsRecordAndAsTheLastGame) {
  SavedGame game;
  // Codes run from 1 to 7, and no two neighbours, straight or diagonal, share one: (1, 1) gets 1 +
  // 3 = 4, (2, 1) gets 5, (1, 2) gets 6 and (2, 2) gets 7. The board therefore starts without a
  // line of one code.
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y) game.board[SavedBoardByte(x, y)] = static_cast<CellCode>(1 + (x + 2 * y) % 7);
  game.board[SavedBoardByte(2, 9)] = Empty;
  game.board[SavedBoardByte(5, 5)] = Empty;
  game.board[SavedBoardByte(9, 1)] = Empty;
  game.score = 120;
  install.WriteSavedGame(game);
  Open("[Settings]\nAutoSave=True\n");
  ASSERT_EQ(state.FreeCells, 3);
  // Set up before the clicks, as the move they make ends the game and brings up the dialog.
  WhenShown<frmDialog>([&](frmDialog& dialog) {
    QTest::keyClicks(dialog.txtPlayInfo0, "Ann");
    QTest::keyClick(dialog.txtPlayInfo0, Qt::Key_Return);
  });
  // The ball on cell 19 goes to the free cell 29 next to it, which is (2, 9). A move frees one
  // cell for the one it takes, so three stay free for the new balls.
  ClickCell(19);
  ClickCell(29);
  // Both are awaited, because the game is over before the dialog has handed on the name.
  ASSERT_TRUE(QTest::qWaitFor([&] { return state.GameOver && !state.PlayerName.empty(); }, 5000));

  ReplayReadFault fault;
  const auto last = ReadReplayFile(install.Data("last.replay"), &fault);
  ASSERT_TRUE(last) << fault;
  EXPECT_EQ(last->restoredFrom, game) << "an old saved game: the replay starts from its board";
  const PlaybackResult result = PlayBack(*last);
  ASSERT_FALSE(result.fault) << *result.fault;
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.state.Score, state.Score);
  EXPECT_EQ(result.state.Board.codes, state.Board.codes);

  const TopListFiles files = TopListFilesIn(install.Folder() / "data");
  const TopList list = ReadTopList(files.List);
  // The blank after the name is compared too, so a longer name that merely begins with Ann does
  // not pass.
  ASSERT_EQ(list.Entry(1, 1).EntryName.substr(0, 4), "Ann ");
  const auto kept = ReadRecordReplay(files, 1, list.Entry(1, 1), &fault);
  ASSERT_TRUE(kept) << fault;
  // The replay kept for the record and the one of the last game are separate files that must hold
  // the same game.
  EXPECT_EQ(*kept, *last);

  Close();
  EXPECT_FALSE(fs::exists(install.Data("s.replay"))) << "no saved game, no replay beside it";
}

}  // namespace
}  // namespace pomavert::test
