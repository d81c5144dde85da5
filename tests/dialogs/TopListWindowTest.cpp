// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <filesystem>
#include <map>
#include <set>

#include "ReplayFaults.h"
#include "DialogFixture.h"
#include "dialogs/frmTopList.h"
#include "game/ReplayFile.h"
#include "scores/TopListReplays.h"
#include "platform/Clock.h"
#include "platform/ui/PictureSurface.h"
#include "render/ButtonEx.h"
#include "scores/InstallationSettings.h"

namespace pomavert::test {
namespace {

// Opens frmTopList on list files in a test folder and checks its pages and rows, clearing, the
// online link, the upload button and the replays kept with records. Files and state are prepared
// before the window is built, and answers is filled before a click that asks a question. What the
// window says arrives in shown and the addresses it opens in links. Rows of all levels share one
// run of labels, eight to a level and counted from 0: level 3, rank 2 is (3 - 1) * 8 + 1 = 17.
void Press(ButtonEx* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10)); }

// Level 3 is the level played in windows from Open, while pages count from 0, so they start on
// page 2. PageInFront checks what is really on top, independently of the window's own ShownPage.
class TopListWindow : public DialogTest {
 protected:
  // The window opened during a level-3 game.
  std::unique_ptr<frmTopList> Open(const std::string& scoreServer = "http://127.0.0.1:8080") {
    state.Level = 3;
    auto window = std::make_unique<frmTopList>(nullptr, state, state, Services(scoreServer));
    window->show();
    return window;
  }

  // The page the player sees in the list's place.
  static int PageInFront(const frmTopList& window) {
    // The hit may be a label lying on the page instead of the page itself, hence the search
    // through ancestors below. The result is -1 when the point meets no page.
    QWidget* seen = window.childAt(QPoint(10 + 360, 88 + 190));
    for (int p = 0; p < kHighScoreBlocks; ++p)
      if (seen == window.picList[p] || window.picList[p]->isAncestorOf(seen)) return p;
    return -1;
  }

  // Gives the five columns from left to right: rank, name, score, date and time. The index runs
  // over all levels, not over the page shown, so rows of hidden pages can be read too.
  static std::vector<std::string> Row(const frmTopList& window, int index) {
    return {window.Label1[index]->text().toStdString(), window.Label2[index]->text().toStdString(),
            window.Label3[index]->text().toStdString(), window.Label4[index]->text().toStdString(),
            window.Label5[index]->text().toStdString()};
  }
};

TEST_F(TopListWindow, OpensOnThePageOfTheLevelPlayedWithItsButtonRed) {
  auto window = Open();
  EXPECT_EQ(window->ShownPage, 2);
  EXPECT_EQ(PageInFront(*window), 2);
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(window->cmdLevel[k]->ForeColor(), k == 2 ? 255u : kSystemButtonText) << "button " << k + 1;

  Press(window->cmdLevel[4]);
  EXPECT_EQ(window->ShownPage, 4);
  EXPECT_EQ(PageInFront(*window), 4);
  // After a press the other buttons are expected at plain 0, not at the kSystemButtonText they
  // have when the window opens.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(window->cmdLevel[k]->ForeColor(), k == 4 ? 255u : 0u);
}

TEST_F(TopListWindow, RowsShowRankNameScoreDateAndTime) {
  TopList list = test::GradedList();
  // 3725 seconds are 3600 + 2 * 60 + 5, shown as 1h2m5s below. The list is stored before Open so
  // that the window reads this entry.
  list.Entry(3, 2) = test::Entry("Ann", 88, 3725);
  test::Store(files, list);
  auto window = Open();
  const std::string date = FormatShortDate(FromOleDate(test::kFixtureDate));
  EXPECT_EQ(Row(*window, 17), (std::vector<std::string>{"2:", "Ann                 ", "88", date, "1h2m5s"}));
  EXPECT_EQ(Row(*window, 40), (std::vector<std::string>{"1:", "L6 #1               ", "100", date, "0h1m40s"}));
}

// Clearing asks first; only Yes resets, and the level shown, not the one played.
TEST_F(TopListWindow, ClearResetsTheShownLevelOnlyOnYes) {
  auto window = Open();
  // Moves to level 2 while level 3 is the one played, so that clearing the wrong one of the two
  // would show.
  Press(window->cmdLevel[1]);
  const Bytes before = FileBytes();
  const auto rowBefore = Row(*window, 8);

  answers = {false};
  Press(window->cmdClear);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "Are you sure to clear the high score records of this level?");
  EXPECT_EQ(shown[0].Left, 45);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(Row(*window, 8), rowBefore);

  answers = {true};
  Press(window->cmdClear);
  const Bytes after = FileBytes();
  ASSERT_EQ(after.size(), kTopListFileSize);
  for (int n = 1; n <= kTopRecordCount; ++n) {
    // Records count from 1 through all levels, so level 2 holds 8 + 1 = 9 to 8 + 8 = 16. The bytes
    // of the others must be the same as before.
    if (n >= 9 && n <= 16) continue;
    EXPECT_EQ(test::RecordBytes(after, n), test::RecordBytes(before, n)) << "record " << n;
  }
  const std::string today = FormatShortDate(Today());
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(Row(*window, 8 + k), (std::vector<std::string>{std::to_string(k + 1) + ":", "Pomavert            ",
                                                             "10", today, "0h15m0s"}));
    EXPECT_EQ(DecodeScore(ReadTopList(files.List).Entry(2, k + 1)), 10);
  }
  EXPECT_EQ(Row(*window, 16)[1], "L3 #1               ") << "the level played is untouched";
  // Clearing also has to refresh the game's own limits. These arrays are indexed by the level
  // number itself, not by the page; 900 seconds are the 0h15m0s of the rows above.
  EXPECT_EQ(state.MaxScore[2], 10);
  EXPECT_EQ(state.MinScoreTime[2], 900);
  EXPECT_EQ(state.MaxScore[3], 100);
}

// A file that cannot be rewritten clears nothing, on the page or on disk, and
// the player is told which file and why.
TEST_F(TopListWindow, AClearThatCannotBeWrittenChangesNothingAndSaysWhy) {
  auto window = Open();
  const auto rowBefore = Row(*window, 16);
  // A folder in the file's place makes the write fail whatever rights the user running the test
  // has. The window has already loaded its rows, so they can be compared afterwards.
  std::filesystem::remove(files.List);
  std::filesystem::create_directory(files.List);
  answers = {true};
  Press(window->cmdClear);
  // The first message is the question, answered with Yes; the second is the failure.
  ASSERT_EQ(shown.size(), 2u);
  const std::string text = shown[1].Text.toStdString();
  EXPECT_NE(text.find(files.List.string() + ": Is a directory. Nothing was cleared."), std::string::npos) << text;
  EXPECT_EQ(Row(*window, 16), rowBefore);
  EXPECT_EQ(state.MaxScore[3], 100);
}

// Names in any script show as typed, from the names file beside the table;
// one too wide for its column ends in an ellipsis and shows whole in its
// tooltip.
TEST_F(TopListWindow, NamesShowAsTyped) {
  const std::string wide = "王小明王小明王小明王小明王小明王小明王小";  // 20 characters
  // Equal scores and times keep the order of insertion, so the four names take ranks 1 to 4 of
  // level 2 in the order given here.
  for (const std::string& name : {std::string("Łukasz"), std::string("さくら"), std::string("Андрей"), wide})
    ASSERT_TRUE(InsertResult(state, files, 2, name, 500, 10));
  auto window = Open();
  // The window opens on level 3, yet the labels of level 2 are filled already, so no page has to
  // be chosen first.
  const auto nameIn = [&](int rank) { return window->Label2[8 + rank - 1]->text().toStdString(); };
  EXPECT_EQ(nameIn(1), "Łukasz");
  EXPECT_EQ(nameIn(2), "さくら");
  EXPECT_EQ(nameIn(3), "Андрей");
  EXPECT_TRUE(window->Label2[8]->toolTip().isEmpty());
  const QLabel* widest = window->Label2[8 + 3];
  EXPECT_TRUE(widest->text().endsWith(QChar(0x2026))) << widest->text().toStdString();
  EXPECT_EQ(widest->toolTip().toStdString(), wide);
  // The shortened name must end before the score column begins.
  EXPECT_LE(widest->x() + widest->width(), window->Label3[8 + 3]->x());
}

TEST_F(TopListWindow, TheLinkOpensTheLevelOneOnlineListFromAnyPage) {
  auto window = Open("http://scores.example:8080/");
  for (int page : {2, 4}) {
    Press(window->cmdLevel[page]);
    QTest::mouseClick(window->labnet, Qt::LeftButton, {}, QPoint(5, 5));
  }
  // Both addresses ask for level 1 although the pages of levels 3 and 5 were in front, and the
  // slash that ends the server's address is not doubled.
  EXPECT_EQ(links, (std::vector<std::string>{"http://scores.example:8080/pomavert/toplist.asp?level=1",
                                             "http://scores.example:8080/pomavert/toplist.asp?level=1"}));
  EXPECT_EQ(window->labnet->text(), "High Score Online");
}

// No server and a malformed one are different faults of the installation;
// the player is told which.
TEST_F(TopListWindow, WithoutAUsableScoreServerTheLinkSaysWhy) {
  const struct {
    std::string server;
    QString message;
  } cases[] = {
      {"", kNoScoreServerMessage},
      {"scores.example:8080 /x",
       "The score server \"scores.example:8080 /x\" set in pomavert.ini is not a valid http or https address."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    // The fixture's list of messages lasts through the loop, so it is emptied for the count of one
    // to hold in the second case.
    shown.clear();
    auto window = Open(c.server);
    QTest::mouseClick(window->labnet, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(links.empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, c.message);
  }
}

TEST_F(TopListWindow, UploadButtonClosesTheWindowForTheUploadPage) {
  auto window = Open();
  EXPECT_FALSE(window->UploadChosen());
  Press(window->cmdUpLoad);
  EXPECT_FALSE(window->isVisible());
  // Read after the window has closed: the choice has to outlast the closing for the caller to act
  // on it.
  EXPECT_TRUE(window->UploadChosen());
}

// Rows of level 3 whose records keep replays: the first and the third; the
// second has none.
class TopListReplays : public TopListWindow {
 protected:
  TopListReplays() {
    list = ReadTopList(files.List);
    for (int rank : {1, 3}) {
      Replay replay;
      replay.level = 3;
      // The start time and the reseeding differ by rank, so the two replays are unequal and a test
      // that gets the wrong row's replay fails.
      replay.startedAt = 1700000000 + rank;
      replay.events = {ReplayEvent::Reseeded(static_cast<std::uint32_t>(rank)), ReplayEvent::Moved(11, 12, 900)};
      // EXPECT and not ASSERT, because a fatal assertion returns from the function, which a
      // constructor does not allow.
      EXPECT_TRUE(KeepRecordReplay(files, 3, list.Entry(3, rank), replay));
      replays[rank] = replay;
    }
  }

  static void DoubleClickRow(frmTopList& window, int row) {
    // Rows are 24 pixels high below a margin of 8, and 10 more lands inside the row. Row 2, the
    // third rank, is hit at 8 + 48 + 10 = 66.
    QTest::mouseDClick(window.picList[window.ShownPage], Qt::LeftButton, {}, QPoint(100, 8 + 24 * row + 10));
  }

  TopList list;
  std::map<int, Replay> replays;
};

TEST_F(TopListReplays, ADoubleClickOrEnterOnARowChoosesItsReplayToWatch) {
  auto window = Open();
  DoubleClickRow(*window, 2);
  EXPECT_FALSE(window->isVisible()) << "the window makes way for the replay";
  ASSERT_TRUE(window->ChosenReplay());
  EXPECT_EQ(*window->ChosenReplay(), replays[3]);

  window = Open();
  // With no row chosen at first, Down goes to row 0, the second Down to row 1 and Up back to row
  // 0, which is rank 1.
  QTest::keyClick(window.get(), Qt::Key_Down);
  QTest::keyClick(window.get(), Qt::Key_Down);
  QTest::keyClick(window.get(), Qt::Key_Up);
  EXPECT_EQ(window->ChosenRow(), 0);
  QTest::keyClick(window.get(), Qt::Key_Return);
  ASSERT_TRUE(window->ChosenReplay());
  EXPECT_EQ(*window->ChosenReplay(), replays[1]);

  // A record without a replay says so and the window stays.
  window = Open();
  shown.clear();
  DoubleClickRow(*window, 1);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->ChosenReplay());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].Text.startsWith("This record has no replay")) << shown[0].Text.toStdString();
}

TEST_F(TopListReplays, CtrlSSavesTheChosenRowsReplayWhereThePlayerSays) {
  // Given without a suffix, to see it added when the file is written.
  const QString target = QString::fromStdString((folder.Path() / "mine").string());
  QString offered;
  DialogServices services = Services();
  services.chooseSaveFile = [&](QWidget*, const QString& suggested) {
    offered = suggested;
    return target;
  };
  // The window is built here and not by Open, because it needs the changed services; the level
  // must then be set by hand.
  state.Level = 3;
  frmTopList window(nullptr, state, state, services);
  window.show();
  QTest::keyClick(&window, Qt::Key_Down);
  QTest::keyClick(&window, Qt::Key_Down);
  QTest::keyClick(&window, Qt::Key_Down);
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  // The name in the record is L3 #3: the space and the # each become an underscore, and the
  // padding behind the name is dropped.
  EXPECT_EQ(offered, "L3__3-" + QString::number(DecodeScore(list.Entry(3, 3))) + ".pomavert-replay")
      << "the name made safe for a file name";
  ReplayReadFault fault;
  const auto saved = ReadReplayFile(folder.Path() / "mine.pomavert-replay", &fault);
  ASSERT_TRUE(saved) << fault << " (the suffix is added)";
  EXPECT_EQ(*saved, replays[3]);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(shown.empty());

  // Cancelled: nothing written, nothing said; a folder that is not there:
  // the player is told.
  const auto entries = [&] {
    // A set, because a folder's entries come in no fixed order and the two listings are compared.
    std::set<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) names.insert(entry.path());
    return names;
  };
  const auto before = entries();
  // An empty name stands for a cancelled choice. Row 0 does keep a replay, so the cancelling alone
  // is what prevents a file.
  services.chooseSaveFile = [](QWidget*, const QString&) { return QString(); };
  frmTopList cancelled(nullptr, state, state, services);
  cancelled.show();
  QTest::keyClick(&cancelled, Qt::Key_Down);
  QTest::keyClick(&cancelled, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(entries(), before);
  EXPECT_TRUE(shown.empty());

  // Nothing exists at target itself, as the first save went to the name with the suffix, so the
  // folder for this file is missing. The path already ends in the suffix, and the message must
  // show it unchanged.
  services.chooseSaveFile = [&](QWidget*, const QString&) { return target + "/missing/x.pomavert-replay"; };
  frmTopList failing(nullptr, state, state, services);
  failing.show();
  QTest::keyClick(&failing, Qt::Key_Down);
  QTest::keyClick(&failing, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].Text.startsWith("The replay could not be saved: "))
      << shown[0].Text.toStdString();
  EXPECT_TRUE(shown[0].Text.endsWith("\n" + target + "/missing/x.pomavert-replay"))
      << "the file on a line of its own: " << shown[0].Text.toStdString();
}

}  // namespace
}  // namespace pomavert::test
