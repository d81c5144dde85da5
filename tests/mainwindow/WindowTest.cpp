// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <filesystem>

#include "ModalWindows.h"
#include "TurnFixture.h"
#include "WindowFixture.h"
#include "render/ClickArea.h"
#include "dialogs/frmDialog.h"
#include "dialogs/frmTopList.h"
#include "mainwindow/OptionsPanel.h"
#include "mainwindow/WatchingEyes.h"
#include "common/Version.h"
#include "platform/Files.h"
#include "platform/ui/PictureSurface.h"
#include "render/BallPictures.h"
#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"
#include "scores/TopList.h"
#include "FileSizeLimit.h"

namespace pomavert::test {
namespace {

namespace fs = std::filesystem;

// Press and release are both delivered before this returns, so a test can check the result on the
// next line. The point is in the widget's own coordinates.
void LeftClick(QWidget* widget, QPoint at = QPoint(5, 5)) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

// Columns and rows count from 1 and a cell is 36 pixels wide, so the click lands in the cell's
// middle: (5, 2) becomes pixel (162, 54).
void ClickCell(frmMain& w, int x, int y) {
  LeftClick(w.picMain, QPoint(36 * (x - 1) + 18, 36 * (y - 1) + 18));
}

// Compares the cells only. Score and playing time are left out, so the time passed to the capture
// has no influence on the answer.
bool SameBoard(const GameState& state, const SavedGame& saved) {
  return CaptureGame(state, Now()).board == saved.board;
}

// ---------------------------------------------------------------- start-up

TEST_F(WindowTest, WithoutSettingsTheGameStartsSilentAtLevelOneAndNew) {
  // A saved game lies ready although auto-save is off, so the checks below can tell a new game
  // (score 0, 3 balls) from a restored one (score 50, 7 balls).
  install.WriteSavedGame(kAlmostALine);
  Open("");
  EXPECT_FALSE(state.MusicOn);
  EXPECT_FALSE(state.SoundOn);
  EXPECT_FALSE(state.AutoSaveOn);
  EXPECT_EQ(state.Level, 1);
  EXPECT_TRUE(music.played.empty());
  EXPECT_EQ(state.Score, 0);
  EXPECT_EQ(Balls(), 3);
  EXPECT_EQ(window->windowTitle(), kTitleWithVersion);
  EXPECT_EQ(window->Label1->text(), "Max:");
  EXPECT_EQ(window->labMax->text().toInt(), state.MaxScore[1]);
  EXPECT_EQ(window->size(), QSize(530, 390));
  EXPECT_TRUE(window->picMain->isEnabled());
  EXPECT_FALSE(window->picOption->isVisible());

  // Starting a new game is an action that plays an effect when sound is on; with it off, no sound
  // file may be noted.
  LeftClick(window->cmdNewGame);
  EXPECT_TRUE(state.SoundFile.empty());

  // Auto-save off: the old file goes at the close.
  Close();
  EXPECT_FALSE(fs::exists(install.Data("s.sav")));
}

// The program's icon and the options panel's link cursor keep their
// see-through corners, instead of showing as black squares.
TEST_F(WindowTest, IconAndLinkCursorAreSeeThroughAtTheCorners) {
  Open("");
  LeftClick(window->cmdGameSet);
  ASSERT_TRUE(window->picOption->isVisible());
  const QImage icon = window->windowIcon().pixmap(64, 64).toImage();
  const QImage cursor = window->picOption->imgLink[1]->cursor().pixmap().toImage();
  for (const QImage& image : {icon, cursor}) {
    // Must come before the pixel is read, since a null image has no pixels to ask for.
    ASSERT_FALSE(image.isNull());
    // The bottom left corner; alpha 0 means fully transparent.
    EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0);
  }
  EXPECT_GT(qAlpha(cursor.pixel(9, 3)), 200) << "the finger tip, the hot spot";
}

// The window comes first; the sound device and the synthesiser after it.
TEST_F(WindowTest, TheMusicStartsJustAfterTheFirstFrame) {
  // Loads without showing, unlike Open, so that the moments before and after the show can be
  // checked apart.
  Load("[Settings]\nBackgroundMusic=True\n");
  EXPECT_TRUE(state.MusicOn);
  EXPECT_TRUE(music.played.empty());
  window->show();
  // Showing the window does not itself start the track. That happens once the event loop runs,
  // which is what the wait below allows.
  EXPECT_TRUE(music.played.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->AudioStarted(); }, 5000));
  EXPECT_EQ(music.played, (std::vector<std::string>{"0.mid"}));
  EXPECT_TRUE(window->timMusic->isActive());
  // Painting again starts nothing more.
  window->repaint();
  // Gives the event loop time to run a second start, had the repaint queued one; without this the
  // count below could pass too early.
  QTest::qWait(20);
  EXPECT_EQ(music.played.size(), 1u);
}

// Stale scratch files of writes that were killed go at start-up; files of
// other names and folders stay.
TEST_F(WindowTest, StartUpClearsStaleScratchFiles) {
  // Covers the different shapes of scratch name: the plain .tmp ending, a random part before it,
  // and the separate name toplist2.txt.
  for (const char* name : {"s.sav.tmp", "set.ini.tmp", "toplist2.txt", "s.sav.Xy12Zw.tmp", "toplist.txt.Ab34Cd.tmp"})
    ASSERT_TRUE(WriteFileAtomically(install.Data(name), std::string_view("stale")));
  // The name fits the pattern of a scratch file, but it is a folder and so has to survive.
  fs::create_directory(install.Data("set.ini.Qq11Qq.tmp"));
  // The ending fits but the name in front is not one of the game's own files, so it has to survive
  // too.
  ASSERT_TRUE(WriteFileAtomically(install.Data("notes.txt.tmp"), std::string_view("mine")));
  Open("");
  for (const char* name : {"s.sav.tmp", "set.ini.tmp", "toplist2.txt", "s.sav.Xy12Zw.tmp", "toplist.txt.Ab34Cd.tmp"})
    EXPECT_FALSE(fs::exists(install.Data(name))) << name;
  EXPECT_TRUE(fs::is_directory(install.Data("set.ini.Qq11Qq.tmp")));
  EXPECT_TRUE(fs::exists(install.Data("notes.txt.tmp")));
}

// The value is written into the settings exactly as it stands here, so spelling and case are part
// of what is tested.
struct AutoSaveCase {
  const char* value;
  bool restored;
};

class AutoSaveAtStartUp : public WindowTest, public ::testing::WithParamInterface<AutoSaveCase> {};

TEST_P(AutoSaveAtStartUp, RestoresTheSavedGameOnlyWhenOn) {
  install.WriteSavedGame(kAlmostALine);
  Open(std::string("[Settings]\nAutoSave=") + GetParam().value + "\n");
  // When the save is ignored the boards cannot match: a new game has 3 balls and the saved one 7.
  EXPECT_EQ(SameBoard(state, kAlmostALine), GetParam().restored);
  EXPECT_EQ(state.Score, GetParam().restored ? 50 : 0);
  if (GetParam().restored) {
    EXPECT_EQ(state.FreeCells, 81 - 7);
    EXPECT_EQ(window->labMax->text().toInt(), state.MaxScore[1]);
  }
}

// True is accepted in either case and as 1. A word that is neither true nor false counts as off.
INSTANTIATE_TEST_SUITE_P(Values, AutoSaveAtStartUp,
                         ::testing::Values(AutoSaveCase{"True", true}, AutoSaveCase{"true", true},
                                           AutoSaveCase{"1", true}, AutoSaveCase{"False", false},
                                           AutoSaveCase{"0", false}, AutoSaveCase{"maybe", false}));

// One way to spoil a valid save: it is cut or grown to `size`, then the byte at `at` is
// overwritten. An `at` beyond the end leaves the bytes alone, as with 99 in the two length cases.
struct DamagedSave {
  const char* what;
  std::size_t size;
  std::size_t at;
  std::uint8_t value;
};

class RefusedSavedGame : public WindowTest, public ::testing::WithParamInterface<DamagedSave> {};

TEST_P(RefusedSavedGame, StartsANewGame) {
  // Starts from a valid save, so the one damage applied is the only reason for the game to be
  // refused.
  Bytes bytes = SerializeSavedGame(kAlmostALine);
  const DamagedSave& d = GetParam();
  bytes.resize(d.size);
  if (d.at < bytes.size()) bytes[d.at] = d.value;
  ASSERT_TRUE(WriteFileAtomically(install.Data("s.sav"), bytes));
  Open("[Settings]\nAutoSave=True\n");
  // The undamaged save carries 50 points and 7 balls, so 0 and 3 show that nothing of it was taken
  // over.
  EXPECT_EQ(state.Score, 0) << d.what;
  EXPECT_EQ(Balls(), 3) << d.what;
  EXPECT_TRUE(window->picMain->isEnabled());
}

// A valid save has exactly 87 bytes, so 86 and 88 miss by one on either side. Byte 40 lies among
// the 81 board cells. The values 0x80 and 0xFF set the top bit, which turns the score at byte 82
// and the time at byte 86 negative.
INSTANTIATE_TEST_SUITE_P(Damage, RefusedSavedGame,
                         ::testing::Values(DamagedSave{"short", 86, 99, 0}, DamagedSave{"long", 88, 99, 0},
                                           DamagedSave{"unknown code", 87, 40, 9},
                                           DamagedSave{"negative score", 87, 82, 0x80},
                                           DamagedSave{"negative time", 87, 86, 0xFF}));

// ---------------------------------------------------------------- closing

// A board with `free` empty cells and no line anywhere.
SavedGame BoardWithFreeCells(int free) {
  SavedGame game;
  // The colour moves on by 1 per column and by 2 per row, hence by 3 or 1 along the diagonals.
  // None of these is a multiple of 7, so neighbours differ in every direction and no line can
  // form: (1, 1) gets 4, (2, 1) gets 5 and (1, 2) gets 6.
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      game.board[SavedBoardByte(x, y)] = static_cast<CellCode>(1 + (x + 2 * y) % 7);
  // Empties the first cells in the byte order of the save. `free` must lie between 0 and 81, the
  // size of the board.
  for (int i = 0; i < free; ++i) game.board[i] = Empty;
  game.score = 120;
  game.seconds = 3600;
  return game;
}

// Four free cells is the smallest number that still keeps the game; the next test holds the other
// side of this limit.
TEST_F(WindowTest, ClosingWithFourFreeCellsKeepsTheGame) {
  install.WriteSavedGame(BoardWithFreeCells(4));
  Open("[Settings]\nAutoSave=True\n");
  ASSERT_EQ(state.FreeCells, 4);
  Close();
  ASSERT_EQ(fs::file_size(install.Data("s.sav")), 87u);
  const auto saved = install.ReadSavedGame();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->board, BoardWithFreeCells(4).board);
  EXPECT_EQ(saved->score, 120);
  // The clock goes on from the saved 3600 seconds while the window is open, so up to a minute more
  // is accepted.
  EXPECT_GE(saved->seconds, 3600);
  EXPECT_LE(saved->seconds, 3660);
}

// With three cells free, the next three balls would fill the board; such a game is removed at the
// close even with auto-save on.
TEST_F(WindowTest, ClosingWithThreeFreeCellsDropsTheGame) {
  install.WriteSavedGame(BoardWithFreeCells(3));
  Open("[Settings]\nAutoSave=True\n");
  ASSERT_EQ(state.FreeCells, 3);
  Close();
  EXPECT_FALSE(fs::exists(install.Data("s.sav")));
}

// Twenty free cells would be plenty to keep the game, so only the end of the game can explain the
// missing file.
TEST_F(WindowTest, ClosingAfterTheGameEndedDropsTheGame) {
  install.WriteSavedGame(BoardWithFreeCells(20));
  Open("[Settings]\nAutoSave=True\n");
  // Set by hand, which skips the message and the name page that a real end of game brings.
  state.GameOver = true;
  LeftClick(window->cmdColse);
  EXPECT_FALSE(fs::exists(install.Data("s.sav")));
}

TEST_F(WindowTest, ClosingInTheMiddleOfARemovalSavesTheBoardWithoutTheScoredLine) {
  install.WriteSavedGame(kAlmostALine);
  Open("[Settings]\nAutoSave=True\n");
  ClickCell(*window, 5, 2);
  ClickCell(*window, 5, 1);
  // Waits until the walk is over and the removal has begun. By then the line is scored, but its
  // animation is still running.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Timers().IsRunning(TurnTimer::Disappear); }, 3000));
  Close();
  const auto saved = install.ReadSavedGame();
  ASSERT_TRUE(saved);
  // The 50 points of the save plus 10 for the line of five.
  EXPECT_EQ(saved->score, 60);
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(saved->board[SavedBoardByte(x, 1)], 0);
  // The ball that had no part in the line is still in its place.
  EXPECT_EQ(saved->board[SavedBoardByte(3, 4)], 5);
  EXPECT_FALSE(window->Timers().IsRunning(TurnTimer::Disappear));
}

// Closing while the ball walks finishes the turn at once, then saves: a line
// the move completes is scored and gone, a move without one brings its three
// new balls.
TEST_F(WindowTest, ClosingMidWalkFinishesTheTurnBeforeSaving) {
  // `score` and `balls` are what the save must hold after the close, and `empty` lists the cells
  // that must be free in it.
  struct Case {
    const char* what;
    int fromX, fromY, toX, toY;
    int score, balls;
    std::vector<std::pair<int, int>> empty;
  };
  // The save has 7 balls. The first walk removes a line of five and leaves 2, with 10 points more;
  // the second scores nothing and ends with 10. That (3, 4) stays empty in the second depends on
  // where the new balls land, which the fixture's pinned random source keeps repeatable.
  const Case cases[] = {
      {"a walk that completes a line", 5, 2, 5, 1, 60, 7 - 5, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}}},
      {"a walk without a line", 3, 4, 9, 4, 50, 7 + 3, {{3, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Written anew for each case, because the close in the round before has replaced the file.
    install.WriteSavedGame(kAlmostALine);
    Open("[Settings]\nAutoSave=True\n");
    ClickCell(*window, c.fromX, c.fromY);
    ClickCell(*window, c.toX, c.toY);
    // Makes sure the ball is still walking; otherwise the close would have no turn left to finish.
    ASSERT_TRUE(window->Timers().IsRunning(TurnTimer::Move));
    Close();
    const auto saved = install.ReadSavedGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->score, c.score);
    int balls = 0;
    for (CellCode code : saved->board) balls += code != Empty;
    EXPECT_EQ(balls, c.balls);
    for (const auto& [x, y] : c.empty) EXPECT_EQ(saved->board[SavedBoardByte(x, y)], Empty) << x << "," << y;
    // A score of 50 marks the walk without a line, the only case in which the ball is still on its
    // target cell.
    if (c.score == 50) {
      EXPECT_EQ(saved->board[SavedBoardByte(c.toX, c.toY)], 5);
    }
    EXPECT_FALSE(window->Timers().IsRunning(TurnTimer::Move));
  }
}

// A close that cannot keep or drop the saved game says so in the game's own
// message box, after the turn has stopped; a close by a signal stays quiet.
TEST_F(WindowTest, AFailedSaveIsToldToThePlayer) {
  // `words` is how the message must begin. The rest of it has to name the path of the save, which
  // is checked separately.
  struct Case {
    const char* what;
    const char* autoSave;
    bool folderInTheWay;
    std::size_t diskSpace;  // 0: no limit
    const char* words;
  };
  const Case cases[] = {
      {"disk full", "True", false, 40, "Your game could not be saved in "},
      {"folder in the way of the save", "True", true, 0, "Your game could not be saved in "},
      {"folder in the way of the removal", "False", true, 0, "The old saved game "},
  };
  for (const auto& c : cases) {
    for (bool bySignal : {false, true}) {
      messages.clear();
      // A former round may have left a folder with contents under this name, and the save could
      // not be written over it.
      fs::remove_all(install.Data("s.sav"));
      install.WriteSavedGame(kAlmostALine);
      Open(std::string("[Settings]\nAutoSave=") + c.autoSave + "\n");
      if (c.folderInTheWay) {
        // Done only after the window has opened, so that start-up still finds a proper file. The
        // folder gets contents because a folder that is not empty can neither be removed as a file
        // nor replaced by one.
        fs::remove(install.Data("s.sav"));
        fs::create_directories(install.Data("s.sav") / "inside");
      }
      {
        // The limit lives only inside this block: set after the game is loaded, gone before the
        // save is read back. At 40 bytes it is below the 87 a save needs, so the write cannot
        // complete.
        std::optional<FileSizeLimit> full;
        if (c.diskSpace) full.emplace(c.diskSpace);
        if (bySignal)
          window->CloseQuietly();
        else
          Close();
      }
      if (bySignal) {
        EXPECT_TRUE(messages.empty()) << c.what;
      } else {
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_TRUE(messages[0].starts_with(c.words)) << messages[0];
        EXPECT_NE(messages[0].find(install.Data("s.sav").string()), std::string::npos) << messages[0];
      }
      // After a failed write the former save must still be whole: a new one may take its place
      // only once it is complete.
      if (!c.folderInTheWay) {
        const auto kept = install.ReadSavedGame();
        ASSERT_TRUE(kept) << c.what;
        EXPECT_EQ(kept->board, kAlmostALine.board) << c.what;
      }
    }
  }
}

// ---------------------------------------------------------------- a real turn

// The line's sound goes through the sound setting.
struct SoundCase {
  const char* setting;
  const char* played;  // the file name of the last effect, "" for none
};

class ALineOnRealTimers : public WindowTest, public ::testing::WithParamInterface<SoundCase> {};

// Here the window's own timers carry the turn through. The board is disabled from the second click
// until the turn is over, so its being enabled again marks the end.
TEST_P(ALineOnRealTimers, GoesAndTheBoardOpensAgain) {
  install.WriteSavedGame(kAlmostALine);
  Open(std::string("[Settings]\nAutoSave=True\nSound=") + GetParam().setting + "\n");
  ClickCell(*window, 5, 2);
  ClickCell(*window, 5, 1);
  EXPECT_FALSE(window->picMain->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->picMain->isEnabled(); }, 5000));
  // Only the file name is compared, as the folder differs with each installation. An empty path
  // has an empty file name, which fits the silent case.
  EXPECT_EQ(fs::path(state.SoundFile).filename().string(), GetParam().played);
  EXPECT_EQ(state.Score, 60);
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(state.Board(x, 1), 0);
  // The cells show their tiles again: (5, 1) has tile 0, (4, 1) tile 1.
  const QImage back = BuiltInPicture("back.png", {72, 36});
  // Cell (x, 1) starts at pixel 36 * (x - 1), so (5, 1) is at 144 and (4, 1) at 108. The
  // background picture holds the two tiles side by side, at 0 and 36.
  EXPECT_EQ(window->picMain->Image().copy(144, 0, 36, 36), back.copy(0, 0, 36, 36));
  EXPECT_EQ(window->picMain->Image().copy(108, 0, 36, 36), back.copy(36, 0, 36, 36));
}

INSTANTIATE_TEST_SUITE_P(SoundSetting, ALineOnRealTimers,
                         ::testing::Values(SoundCase{"False", ""}, SoundCase{"True", "5.wav"}));

TEST_F(WindowTest, TheWalkingBallIsDrawnTwoFifthsOfTheWayOn) {
  install.WriteSavedGame(SavedGameWithBoard({".........", ".........", ".........", "...1.....", ".........",
                                        ".........", ".........", ".........", "........."}));
  Open("[Settings]\nAutoSave=True\n");
  // The turn is driven directly, and no event loop runs between the calls. The walk timer
  // therefore cannot add a step, and exactly two ticks are drawn.
  window->Turn().BoardClick(MouseButton::Left, 4 * 36 - 18, 4 * 36 - 18);
  window->Turn().BoardClick(MouseButton::Left, 5 * 36 - 18, 4 * 36 - 18);
  window->Turn().WalkTick();
  // The start cell begins at pixel 108 and the walk is one cell of 36. Two fifths of that is 14.4,
  // giving 122 in whole pixels.
  window->Turn().WalkTick();  // MoveStep 7: x = 122
  const QImage& board = window->picMain->Image();
  const QImage sheet = LoadPictureFile(install.Folder() / "Image" / "mainball1.bmp");
  const QImage back = BuiltInPicture("back.png", {72, 36});
  // Compares the middle of the ball, which is 18 pixels in from its left and top edges.
  EXPECT_EQ(board.pixel(122 + 18, 108 + 18), sheet.pixel(18, 18));
  // Left of the ball the start cell (tile 0) is bare again.
  EXPECT_EQ(board.pixel(108 + 3, 108 + 18), back.pixel(3, 18));
}

// ---------------------------------------------------------------- options panel

TEST_F(WindowTest, NewGameClosesTheOptionsPanelAndPlaysItsSound) {
  Open("[Settings]\nSound=True\n");
  LeftClick(window->cmdGameSet);
  ASSERT_TRUE(window->picOption->isVisible());
  LeftClick(window->cmdNewGame);
  EXPECT_FALSE(window->picOption->isVisible());
  EXPECT_EQ(fs::path(state.SoundFile).filename(), "1.wav");
}

// Levels count from 1 but the ticks from 0, so tick 2 stands for level 3.
TEST_F(WindowTest, ATickedLevelCountsOnlyAfterTheSaveButton) {
  install.WriteSavedGame(kAlmostALine);
  Open("[Settings]\nGameLevel=1\nAutoSave=True\n");
  LeftClick(window->cmdGameSet);
  EXPECT_TRUE(window->picOption->LevelTicked(0));
  LeftClick(window->picOption->imgLevelSelect[2]);
  EXPECT_TRUE(window->picOption->LevelTicked(2));
  EXPECT_FALSE(window->picOption->LevelTicked(0));

  // A new game closes the panel without applying it: the level and the settings file stay as they
  // were, while the tick is still there when the panel opens again.
  LeftClick(window->cmdNewGame);
  EXPECT_EQ(state.Level, 1);
  EXPECT_EQ(install.ReadSettings().find("GameLevel=3"), std::string::npos);

  LeftClick(window->cmdGameSet);
  EXPECT_TRUE(window->picOption->LevelTicked(2));
  // Gives the running game a score that differs from a new one, so the 0 below shows that the
  // level change started afresh.
  state.Score = 30;  // the running game, given up by the level change
  LeftClick(window->picOption->cmdSaveSet);
  EXPECT_EQ(state.Level, 3);
  EXPECT_EQ(state.Score, 0);
  EXPECT_NE(install.ReadSettings().find("GameLevel=3"), std::string::npos);
  EXPECT_FALSE(window->picOption->isVisible());
}

TEST_F(WindowTest, SavingWithTheSameLevelWritesOnlyMusicAndSound) {
  install.WriteSavedGame(kAlmostALine);
  Open("[Settings]\nAutoSave=True\n");
  LeftClick(window->cmdGameSet);
  LeftClick(window->picOption->cmdSaveSet);
  const std::string ini = install.ReadSettings();
  // The settings began without a level, so finding none now means that the save button did not
  // write one.
  EXPECT_EQ(ini.find("GameLevel"), std::string::npos);
  EXPECT_NE(ini.find("BackgroundMusic=False"), std::string::npos);
  EXPECT_NE(ini.find("Sound=False"), std::string::npos);
  EXPECT_EQ(state.Score, 50);  // no new game
}

TEST_F(WindowTest, TogglingTheMusicTwiceLeavesTheTrackPlaying) {
  Open("[Settings]\nBackgroundMusic=True\n");
  ASSERT_EQ(music.played, (std::vector<std::string>{"0.mid"}));
  LeftClick(window->cmdGameSet);
  // Spot 0 is the music and spot 1 the sound.
  EXPECT_TRUE(window->picOption->SpotTicked(0));
  LeftClick(window->picOption->imgMusicSelect[0]);
  EXPECT_FALSE(window->picOption->SpotTicked(0));
  LeftClick(window->picOption->imgMusicSelect[0]);
  LeftClick(window->picOption->cmdSaveSet);
  // Still one start and no stop: saving compares the ticks with the present state and leaves a
  // running track alone when nothing has changed.
  EXPECT_EQ(music.played.size(), 1u);
  EXPECT_EQ(music.stops, 0);
  EXPECT_TRUE(state.MusicOn);
  EXPECT_NE(install.ReadSettings().find("BackgroundMusic=True"), std::string::npos);
}

TEST_F(WindowTest, MusicTurnedOffAndOnStartsAgainFromTheFirstPiece) {
  Open("[Settings]\nBackgroundMusic=True\n");
  EXPECT_TRUE(window->timMusic->isActive());
  EXPECT_EQ(window->timMusic->interval(), 400);
  // The timer looks every 400 ms whether the piece has ended and then starts the next, so the
  // second entry appears well within the wait.
  music.ended = true;  // the music timer notices it
  ASSERT_TRUE(QTest::qWaitFor([&] { return music.played.size() == 2; }, 3000));
  ASSERT_EQ(music.played.back(), "1.mid");

  LeftClick(window->cmdGameSet);
  LeftClick(window->picOption->imgMusicSelect[0]);
  LeftClick(window->picOption->cmdSaveSet);
  EXPECT_FALSE(state.MusicOn);
  EXPECT_FALSE(window->timMusic->isActive());
  EXPECT_NE(install.ReadSettings().find("BackgroundMusic=False"), std::string::npos);

  LeftClick(window->cmdGameSet);
  EXPECT_FALSE(window->picOption->SpotTicked(0));
  LeftClick(window->picOption->imgMusicSelect[0]);
  LeftClick(window->picOption->cmdSaveSet);
  // The list begins again at its first piece and does not go on after 1.mid, where it was when the
  // music was turned off.
  EXPECT_EQ(music.played.back(), "0.mid");
  EXPECT_TRUE(window->timMusic->isActive());
  EXPECT_NE(install.ReadSettings().find("BackgroundMusic=True"), std::string::npos);
}

TEST_F(WindowTest, SoundTurnedOffSilencesTheNextEffect) {
  Open("[Settings]\nSound=True\n");
  LeftClick(window->cmdGameSet);
  LeftClick(window->picOption->imgMusicSelect[1]);
  LeftClick(window->picOption->cmdSaveSet);
  EXPECT_FALSE(state.SoundOn);
  EXPECT_NE(install.ReadSettings().find("Sound=False"), std::string::npos);
  // Forgets effects noted earlier, so that anything found after the click must come from the new
  // game.
  state.SoundFile.clear();
  LeftClick(window->cmdNewGame);
  EXPECT_TRUE(state.SoundFile.empty());
}

TEST_F(WindowTest, ClosingStopsTheMusicAndLeavesTheSetting) {
  Open("[Settings]\nBackgroundMusic=True\n");
  Close();
  EXPECT_EQ(music.stops, 1);
  // The close turns the music off for the running program only. The file keeps True, so the next
  // start plays again.
  EXPECT_FALSE(state.MusicOn);
  EXPECT_FALSE(window->timMusic->isActive());
  EXPECT_NE(install.ReadSettings().find("BackgroundMusic=True"), std::string::npos);
}

// ---------------------------------------------------------------- chrome

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  // `button` is the one that changed and `held` are those down after the event. A move therefore
  // passes no button, and a release leaves its own button out of `held`. The global point is
  // worked out from where the window is at this moment.
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

TEST_F(WindowTest, TheTitleStripDragsTheWindowWithTheLeftButtonOnly) {
  Open("");
  window->move(100, 100);
  // Read back instead of assumed, since the platform may put the window somewhere other than
  // asked.
  const QPoint start = window->pos();
  // The right button goes first, through a whole press, move and release, so nothing of it is left
  // when the left drag begins.
  SendMouse(window->imgTitle, QEvent::MouseButtonPress, {200, 10}, Qt::RightButton, Qt::RightButton);
  SendMouse(window->imgTitle, QEvent::MouseMove, {230, 25}, Qt::NoButton, Qt::RightButton);
  EXPECT_EQ(window->pos(), start);
  SendMouse(window->imgTitle, QEvent::MouseButtonRelease, {230, 25}, Qt::RightButton, Qt::NoButton);

  SendMouse(window->imgTitle, QEvent::MouseButtonPress, {200, 10}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(window->imgTitle, QEvent::MouseMove, {230, 25}, Qt::NoButton, Qt::LeftButton);
  // The pointer went from (200, 10) to (230, 25), and the window follows by the same 30 and 15
  // pixels.
  EXPECT_EQ(window->pos(), start + QPoint(30, 15));
}

TEST_F(WindowTest, MinimiseKeepsTheTurnRunning) {
  install.WriteSavedGame(kAlmostALine);
  Open("[Settings]\nAutoSave=True\n");
  // Selecting a ball starts its jumping, the timer that has to outlive the minimising.
  ClickCell(*window, 3, 4);
  LeftClick(window->cmdMin);
  EXPECT_TRUE(window->isMinimized());
  EXPECT_TRUE(window->Timers().IsRunning(TurnTimer::BallJump));
}

TEST_F(WindowTest, HelpWithoutItsFileSaysSo) {
  Open("");
  window->ShowHelp();
  // With the file in place there is no complaint, so the message below can come only from its
  // removal.
  EXPECT_TRUE(messages.empty());
  fs::remove(install.Folder() / "help.html");
  window->ShowHelp();
  EXPECT_EQ(messages, (std::vector<std::string>{"Sorry,can't open the help file."}));
}

TEST_F(WindowTest, TheLinksOpenTheInstallationsAddresses) {
  Open("");
  LeftClick(window->cmdGameSet);
  LeftClick(window->picOption->imgLink[2]);
  LeftClick(window->picOption->imgLink[1]);
  // The addresses appear in the order of the clicks, link 2 before link 1. The fixture records
  // them, so no browser or mail program opens.
  EXPECT_EQ(links, (std::vector<std::string>{"https://pomavert.example.org/",
                                             "mailto:support@pomavert.example.org?subject=about pomavert 1.0"}));
  EXPECT_EQ(window->picOption->imgLink[2]->toolTip(), "https://pomavert.example.org/");
}

TEST_F(WindowTest, TheEyesFollowThePointer) {
  Open("");
  // The eyes take the pointer in screen coordinates. Adding offsets to this corner makes the test
  // independent of where the window stands.
  const QPoint face = window->picEyes->mapToGlobal(QPoint(0, 0));
  window->picEyes->FollowPointer(face + QPoint(152, 81));
  EXPECT_EQ(window->picEyes->imgEye[0]->pos(), QPoint(60, 81));
  EXPECT_EQ(window->picEyes->imgEye[1]->pos(), QPoint(98, 75));
  EXPECT_TRUE(window->picEyes->timEye->isActive());
  EXPECT_EQ(window->picEyes->timEye->interval(), 20);
}

// The eyes ask for the pointer fifty times a second only while something
// moves, and never while the window is minimised.
TEST_F(WindowTest, TheEyesRestWhenNothingMovesAndSleepWhileMinimised) {
  Open("");
  WatchingEyes& eyes = *window->picEyes;
  const QPoint face = eyes.mapToGlobal(QPoint(0, 0));
  // The first look is a movement and starts the count. The loop then adds one still look fewer
  // than the limit, and the single look after it reaches the limit and slows the timer from 20 to
  // 100 ms. No event loop runs in between, so the timer adds no looks of its own.
  eyes.Look(face + QPoint(10, 10));
  for (int tick = 1; tick < WatchingEyes::kStillTicksBeforeRest; ++tick) eyes.Look(face + QPoint(10, 10));
  EXPECT_EQ(eyes.timEye->interval(), 20) << "rested a tick too early";
  eyes.Look(face + QPoint(10, 10));
  EXPECT_EQ(eyes.timEye->interval(), 100);
  EXPECT_TRUE(eyes.timEye->isActive());
  const QPoint resting = eyes.imgEye[0]->pos();
  eyes.Look(face + QPoint(300, 10));
  EXPECT_EQ(eyes.timEye->interval(), 20);
  EXPECT_NE(eyes.imgEye[0]->pos(), resting);

  window->showMinimized();
  EXPECT_FALSE(eyes.timEye->isActive());
  window->showNormal();
  EXPECT_TRUE(eyes.timEye->isActive());
  EXPECT_EQ(eyes.timEye->interval(), 20);
  // Restoring a window normally wakes the eyes, as shown above; after a close it must not.
  window->close();
  window->showMinimized();
  window->showNormal();
  EXPECT_FALSE(eyes.timEye->isActive()) << "the eyes woke up after the close";
}

// ---------------------------------------------------------------- end of game

// The last three free cells fill: the game ends, scores 120 on level 1 and
// beats the shipped table, so the name page asks and the result is ranked.
TEST_F(WindowTest, AFullBoardEndsTheGameAndRecordsTheNamedResult) {
  // Moving the ball from (1, 9) to (2, 9) fills one gap and opens another, so three cells are
  // still free when the three new balls arrive and fill the board.
  SavedGame game = BoardWithFreeCells(0);
  game.board[SavedBoardByte(2, 9)] = Empty;
  game.board[SavedBoardByte(5, 5)] = Empty;
  game.board[SavedBoardByte(9, 1)] = Empty;
  install.WriteSavedGame(game);
  Open("[Settings]\nAutoSave=True\n");
  ASSERT_EQ(state.FreeCells, 3);
  bool namePageShown = false;
  // Has to be arranged before the clicks, because the page appears while the test is waiting
  // further down and is answered from there.
  WhenShown<frmDialog>([&](frmDialog& dialog) {
    namePageShown = dialog.Page() == ShowFormType::ShowPlayerInfo;
    EXPECT_EQ(messages, (std::vector<std::string>{"Game over!"})) << "the message comes first";
    QTest::keyClicks(dialog.txtPlayInfo0, "Ann");
    QTest::keyClick(dialog.txtPlayInfo0, Qt::Key_Return);
  });
  ClickCell(*window, 1, 9);
  ClickCell(*window, 2, 9);
  // The game is over before the name is typed, so waiting for GameOver alone would go on too
  // early.
  ASSERT_TRUE(QTest::qWaitFor([&] { return state.GameOver && !state.PlayerName.empty(); }, 5000));
  EXPECT_TRUE(namePageShown);
  EXPECT_EQ(messages, (std::vector<std::string>{"Game over!"}));
  EXPECT_FALSE(window->picMain->isEnabled());
  EXPECT_EQ(window->labMax->text(), "120");
  const TopList list = ReadTopList(install.Data("toplist.txt"));
  // The fourth character is a blank because the table pads short names.
  EXPECT_EQ(list.Entry(1, 1).EntryName.substr(0, 4), "Ann ");
  EXPECT_EQ(DecodeScore(list.Entry(1, 1)), 120);
  EXPECT_EQ(list.Entry(1, 1).PlaySeconds, 3600);

  LeftClick(window->cmdNewGame);
  EXPECT_FALSE(state.GameOver);
  EXPECT_TRUE(window->picMain->isEnabled());
  EXPECT_EQ(state.PlayerName, "Ann") << "kept for the next game";
}

// The options panel's high score button opens the table on the level played;
// its upload button leads on to the upload page.
TEST_F(WindowTest, HighScoresButtonOpensTheTableAndTheUploadPage) {
  Open("[Settings]\nGameLevel=4\n");
  // No page has this number, so the check below fails if the table was never shown.
  int shownPage = -1;
  WhenShown<frmTopList>([&](frmTopList& list) {
    shownPage = list.ShownPage;
    // Arranged before the upload button is clicked, since the page it opens has to be answered
    // while that click is still being handled.
    WhenShown<frmDialog>([](frmDialog& dialog) {
      EXPECT_EQ(dialog.Page(), ShowFormType::ShowUpLoad);
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    LeftClick(list.cmdUpLoad);
  });
  window->OpenOptions();
  LeftClick(window->picOption->cmdTopList);
  // Pages count from 0, so level 4 is page 3. The click returns only after the table has been
  // dealt with, which is why no wait is needed.
  EXPECT_EQ(shownPage, 3);
  EXPECT_EQ(ShownWindow<frmDialog>(), nullptr);
  EXPECT_EQ(ShownWindow<frmTopList>(), nullptr);
}

}  // namespace
}  // namespace pomavert::test
