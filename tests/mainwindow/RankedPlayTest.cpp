// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ranked games in the window against a score server on 127.0.0.1 that deals
// the seeds as the rules draw them.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "FakeRankedServer.h"
#include "ReplayFaults.h"
#include "ModalWindows.h"
#include "WindowFixture.h"
#include "dialogs/frmDialog.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "mainwindow/GameNote.h"
#include "mainwindow/GameRecording.h"
#include "mainwindow/RankedGame.h"
#include "mainwindow/OptionsPanel.h"
#include "mainwindow/RankedMark.h"
#include "mainwindow/RankedSwitch.h"
#include "mainwindow/ReplayViewer.h"
#include "render/ButtonEx.h"

namespace pomavert::test {
namespace {

// Must stay the path the game posts its moves to: the checks that no move was sent look only here,
// and with another path they would prove nothing.
constexpr const char* kMovePath = "/api/v1/ranked/move";

// Keeps the order of the events and any seed dealt twice, so that the list can be compared with
// the server's one for one.
std::vector<std::uint32_t> RecordedSeeds(const Replay& replay) {
  std::vector<std::uint32_t> seeds;
  for (const ReplayEvent& e : replay.events)
    if (e.kind == ReplayEvent::Kind::Reseed) seeds.push_back(e.seed);
  return seeds;
}

// In recorded order, so the move at index k is the one sent to the server as number k + 1.
std::vector<ReplayEvent> RecordedMoves(const Replay& replay) {
  std::vector<ReplayEvent> moves;
  for (const ReplayEvent& e : replay.events)
    if (e.kind == ReplayEvent::Kind::Move) moves.push_back(e);
  return moves;
}

// A body that is no JSON object gives an empty object, whose values read as 0 or empty text: a
// comparison with a real value then fails instead of crashing.
QJsonObject Json(const std::string& body) { return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object(); }

class RankedPlayTest : public PlayingWindowTest {
 protected:
  // The installation names the test's server; ranked play is on.
  void OpenRanked(const std::string& more = "AutoSave=True\n") {
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // the window opens. Opening it also empties the file, so an older address does not stay
    // behind.
    std::ofstream(install.Folder() / "pomavert.ini") << "[Installation]\nScoreServer=" << server.Address() << "\n";
    // What is passed in lands in the same [Settings] section, so it has to be whole lines of key
    // and value.
    Open("[Settings]\nRankedPlay=True\n" + more);
  }

  // The mark is awaited before the rest, because an unranked game comes to rest as well. Call it
  // inside ASSERT_NO_FATAL_FAILURE: a failed ASSERT leaves only this helper, not the test.
  void WaitForRankedStart() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->imgRanked->isVisible(); }, 5000)) << "no ranked game";
    ASSERT_NO_FATAL_FAILURE(WaitForRest());
  }

  // Call it only after a ranked start: with no game on the server there is no first entry to refer
  // to. The reference is into the server's own record.
  const FakeRankedServer::Game& ServersGame() const {
    EXPECT_EQ(server.Games().size(), 1u);
    return server.Games().begin()->second;
  }

  // Whoever gets into the high score table is called Ann.
  void NameWhoeverEntersTheTable() {
    // To be set up before the move that may end the game, since the dialog comes up while that
    // move is still being played out.
    WhenShown<frmDialog>([](frmDialog& dialog) {
      QTest::keyClicks(dialog.txtPlayInfo0, "Ann");
      QTest::keyClick(dialog.txtPlayInfo0, Qt::Key_Return);
    });
  }

  // The window closed and opened again on the same installation.
  void Restart() {
    // The window goes before the state is cleared, and the state is cleared before the next window
    // opens, so the game can come back only from the files. The server runs on and still holds its
    // game.
    Close();
    window.reset();
    state = GameState{};
    ASSERT_NO_FATAL_FAILURE(OpenRanked());
  }

  void ExpectNoteShown() {
    EXPECT_TRUE(window->labNote->isVisible());
    EXPECT_EQ(window->labNote->text(), RankedGame::UnrankedNote());
    EXPECT_FALSE(window->imgRanked->isVisible());
  }

  // Each test has a fixture object of its own, so the counts of games and requests start from
  // zero.
  FakeRankedServer server;
};

// Three accounts of one game are held against each other: the replay file, what the server
// received and worked out, and the state behind the window.
TEST_F(RankedPlayTest, AGamePlayedToItsEndIsRecordedWithTheServersSeedsAndEachMoveSentOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenRanked());
  ASSERT_NO_FATAL_FAILURE(WaitForRankedStart());
  while (!state.GameOver) {
    // From six free cells down a turn may fill the board, so the answer to the name dialog is made
    // ready before each such move; without it the dialog would wait for a player.
    if (state.FreeCells <= 6) NameWhoeverEntersTheTable();
    ASSERT_NO_FATAL_FAILURE(PlayMoves(1));
  }
  EXPECT_TRUE(window->imgRanked->isVisible());
  EXPECT_FALSE(window->labNote->isVisible());
  // The game being over does not mean that its replay is already written, so the file is given up
  // to five seconds to appear.
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(install.Data("last.replay")); }, 5000));

  ReplayReadFault fault;
  const auto last = ReadReplayFile(install.Data("last.replay"), &fault);
  ASSERT_TRUE(last) << fault;
  const auto& game = ServersGame();
  EXPECT_EQ(RecordedSeeds(*last), game.seeds) << "every seed the server dealt, in order, and no other";
  EXPECT_TRUE(game.state.GameOver);
  EXPECT_EQ(game.state.Score, state.Score);
  EXPECT_EQ(window->Recording().DealtGame(), server.Games().begin()->first);

  const auto moves = RecordedMoves(*last);
  const auto sent = server.BodiesTo(kMovePath);
  // This has to stop the test when it fails: the loop below reads both lists with one index, and a
  // shorter list of requests would be read past its end.
  ASSERT_EQ(sent.size(), moves.size()) << "one request a move";
  for (std::size_t k = 0; k < moves.size(); ++k) {
    const QJsonObject body = Json(sent[k]);
    EXPECT_EQ(body.value("move").toInt(), static_cast<int>(k + 1));
    EXPECT_EQ(body.value("game").toString().toStdString(), server.Games().begin()->first);
    // A cell travels as a pair of its x and y. The extra parentheses keep the macro from taking
    // the comma between them as the start of another argument.
    EXPECT_EQ(body.value("from").toArray(), (QJsonArray{CellX(moves[k].from), CellY(moves[k].from)}));
    EXPECT_EQ(body.value("to").toArray(), (QJsonArray{CellX(moves[k].to), CellY(moves[k].to)}));
    EXPECT_EQ(body.value("ms").toInteger(), moves[k].ms);
  }
  EXPECT_EQ(last->dealtGame, ParseDealtGameId(server.Games().begin()->first)) << "a dealt replay";
  const PlaybackResult result = PlayBack(*last);
  // The text after the check is worked out only when the check fails, so the fault is read only
  // when there is one.
  ASSERT_FALSE(result.fault) << *result.fault;
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.state.Score, state.Score);
  EXPECT_TRUE(window->WatchReplayFile(install.Data("last.replay"))) << "watched like any other";
  EXPECT_FALSE(window->imgRanked->isVisible()) << "the mark is the game's, not the replay's";
  window->Replays().Stop();
  EXPECT_TRUE(window->imgRanked->isVisible()) << "back to the ranked game";
}

// Closing keeps the ranked game with its dealt replay; the next run asks the
// server to resume it, and it goes on ranked, its moves counted on.
TEST_F(RankedPlayTest, ASavedRankedGameContinuedLaterResumesAndStaysRanked) {
  ASSERT_NO_FATAL_FAILURE(OpenRanked());
  ASSERT_NO_FATAL_FAILURE(WaitForRankedStart());
  ASSERT_NO_FATAL_FAILURE(PlayMoves(2));
  ASSERT_FALSE(state.GameOver);
  // A copy, taken before the restart, so that everything the second run says is compared with the
  // id of the first.
  const std::string id = server.Games().begin()->first;
  ASSERT_NO_FATAL_FAILURE(Restart());
  ASSERT_NO_FATAL_FAILURE(WaitForRankedStart());
  ReplayReadFault fault;
  // Read while the second run is under way: taking up the saved game must leave its replay in
  // place.
  const auto saved = ReadReplayFile(install.Data("s.replay"), &fault);
  ASSERT_TRUE(saved) << fault;
  EXPECT_EQ(saved->dealtGame, ParseDealtGameId(id)) << "kept beside the saved game as a dealt replay";

  const auto resumes = server.BodiesTo("/api/v1/ranked/resume");
  ASSERT_EQ(resumes.size(), 1u);
  const QJsonObject resume = Json(resumes[0]);
  EXPECT_EQ(resume.value("game").toString().toStdString(), id);
  EXPECT_EQ(resume.value("resume").toInt(), 1);
  const Replay& replay = window->Recording().Recording();
  // The recording marks the point where the second run took over; the time in the resume request
  // has to be the time of this mark, or server and replay would disagree on the clock.
  const auto mark = std::find_if(replay.events.begin(), replay.events.end(),
                                 [](const ReplayEvent& e) { return e.kind == ReplayEvent::Kind::Resume; });
  ASSERT_NE(mark, replay.events.end());
  EXPECT_EQ(resume.value("ms").toInteger(), mark->ms);

  ASSERT_NO_FATAL_FAILURE(PlayMoves(2));
  const auto moves = server.BodiesTo(kMovePath);
  ASSERT_EQ(moves.size(), 4u);
  // The list holds the requests of both runs. Moves 1 and 2 came before the restart, so index 2 is
  // the first move after it and must carry number 3.
  EXPECT_EQ(Json(moves[2]).value("move").toInt(), 3);
  EXPECT_EQ(Json(moves[3]).value("move").toInt(), 4);
  EXPECT_EQ(window->Recording().DealtGame(), id);
  // One recording spans both runs, so it has to hold the seeds dealt before the restart as well as
  // those after it.
  EXPECT_EQ(RecordedSeeds(window->Recording().Recording()), ServersGame().seeds);
  const PlaybackResult result = PlayBack(window->Recording().Recording());
  ASSERT_FALSE(result.fault) << *result.fault;
  EXPECT_EQ(result.state.Board.codes, state.Board.codes);
}

// A server that no longer holds the game (another server, or the game
// expired) leaves it unranked from the restore on, with the note.
TEST_F(RankedPlayTest, ASavedRankedGameTheServerNoLongerHoldsGoesOnUnranked) {
  ASSERT_NO_FATAL_FAILURE(OpenRanked());
  ASSERT_NO_FATAL_FAILURE(WaitForRankedStart());
  ASSERT_NO_FATAL_FAILURE(PlayMoves(1));
  Close();
  window.reset();
  // A new server with no games, so the id kept in the saved replay means nothing to it.
  FakeRankedServer other;
  std::ofstream(install.Folder() / "pomavert.ini") << "[Installation]\nScoreServer=" << other.Address() << "\n";
  state = GameState{};
  // OpenRanked would not do here, as it writes the address of the fixture's first server back into
  // the file.
  ASSERT_NO_FATAL_FAILURE(Open("[Settings]\nRankedPlay=True\nAutoSave=True\n"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->labNote->isVisible(); }, 5000));
  ASSERT_NO_FATAL_FAILURE(WaitForRest());
  ExpectNoteShown();
  EXPECT_EQ(other.BodiesTo("/api/v1/ranked/resume").size(), 1u);
  EXPECT_FALSE(window->Recording().DealtGame());
  ASSERT_NO_FATAL_FAILURE(PlayMoves(2));
  EXPECT_TRUE(other.BodiesTo(kMovePath).empty());
  const PlaybackResult result = PlayBack(window->Recording().Recording());
  ASSERT_FALSE(result.fault) << *result.fault;
  EXPECT_EQ(result.state.Board.codes, state.Board.codes);
}

// The server goes away between two moves: the move's request finds no one,
// the game goes on at once with the clock's seeds, and its replay is an
// ordinary one that plays back to the board on screen.
TEST_F(RankedPlayTest, AServerGoneMidGameLeavesAPlayableUnrankedGame) {
  ASSERT_NO_FATAL_FAILURE(OpenRanked());
  ASSERT_NO_FATAL_FAILURE(WaitForRankedStart());
  ASSERT_NO_FATAL_FAILURE(PlayMoves(3));
  ASSERT_FALSE(state.GameOver);
  // Copied while the server still runs; it is the part of the seeds that must stay unchanged at
  // the front of the recording.
  const std::vector<std::uint32_t> dealt = ServersGame().seeds;
  EXPECT_EQ(RecordedSeeds(window->Recording().Recording()), dealt);

  server.Stop();
  QElapsedTimer clock;
  clock.start();
  ASSERT_NO_FATAL_FAILURE(PlayMoves(1));
  // The bound lies below the three seconds a silent server is given, so a game that sat out the
  // time limit would fail here.
  EXPECT_LT(clock.elapsed(), 3000) << "a refused connection is not waited out";
  ExpectNoteShown();
  EXPECT_FALSE(window->Recording().DealtGame());
  ASSERT_NO_FATAL_FAILURE(PlayMoves(3));

  const Replay& replay = window->Recording().Recording();
  const auto seeds = RecordedSeeds(replay);
  // The moves made without the server add seeds of their own. The check must also come before the
  // next one, which reads as many seeds from the recording as were dealt.
  ASSERT_GT(seeds.size(), dealt.size());
  EXPECT_TRUE(std::equal(dealt.begin(), dealt.end(), seeds.begin())) << "the dealt seeds stay as they were";
  const PlaybackResult result = PlayBack(replay);
  ASSERT_FALSE(result.fault) << *result.fault;
  EXPECT_EQ(result.state.Board.codes, state.Board.codes);
  EXPECT_EQ(result.state.Score, state.Score);
}

// A server that takes the move and never answers holds the turn at most
// three seconds past the walk.
TEST_F(RankedPlayTest, ASilentServerHoldsTheTurnAtMostThreeSeconds) {
  ASSERT_NO_FATAL_FAILURE(OpenRanked());
  ASSERT_NO_FATAL_FAILURE(WaitForRankedStart());
  server.FallSilent();
  QElapsedTimer clock;
  clock.start();
  ASSERT_NO_FATAL_FAILURE(PlayMoves(1));
  // A little under three seconds, to allow for timers that fire early; the upper bound leaves room
  // for the ball's walk and the rest of the turn.
  EXPECT_GE(clock.elapsed(), 2900);
  EXPECT_LT(clock.elapsed(), 6000);
  ExpectNoteShown();
  // The move, and perhaps once more the same move when its time ran out.
  const auto sent = server.BodiesTo(kMovePath);
  ASSERT_FALSE(sent.empty());
  // A repeated request must equal the first to the letter, so that it still speaks of move 1 and
  // not of a second move.
  for (const auto& body : sent) EXPECT_EQ(body, sent.front());
  EXPECT_EQ(Json(sent.front()).value("move").toInt(), 1);
  ASSERT_NO_FATAL_FAILURE(PlayMoves(2));
  EXPECT_EQ(server.BodiesTo(kMovePath), sent) << "an unranked game sends no moves";
}

// An answer that is not the protocol's is no answer: the game goes on
// unranked at once, without waiting out the time limit.
TEST_F(RankedPlayTest, AMalformedAnswerLeavesTheGameUnrankedAtOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenRanked());
  ASSERT_NO_FATAL_FAILURE(WaitForRankedStart());
  const std::string game = server.Games().begin()->first;
  // The game's id and the step from move 1 to 2 fit the game; the fault is the word among the
  // seeds, where a number belongs.
  server.AnswerMovesWith(R"({"protocol":1,"game":")" + game +
                         R"(","move":1,"next":2,"seeds":[1,"two"],"over":false,"score":0})");
  const std::size_t dealt = ServersGame().seeds.size();
  QElapsedTimer clock;
  clock.start();
  ASSERT_NO_FATAL_FAILURE(PlayMoves(1));
  EXPECT_LT(clock.elapsed(), 2500);
  ExpectNoteShown();
  const auto seeds = RecordedSeeds(window->Recording().Recording());
  // The search begins behind the seeds dealt at the start, since one of those might itself be 1.
  // The answer's readable first seed must not be used either: it is taken whole or not at all.
  EXPECT_TRUE(std::find(seeds.begin() + dealt, seeds.end(), 1u) == seeds.end()) << "no seed of the bad answer";
  const PlaybackResult result = PlayBack(window->Recording().Recording());
  ASSERT_FALSE(result.fault) << *result.fault;
  EXPECT_EQ(result.state.Board.codes, state.Board.codes);
}

TEST_F(RankedPlayTest, AStartWithoutAnswerStartsAnUnrankedGameAfterThreeSeconds) {
  // Silenced before the window opens, because opening it already asks for the first game.
  server.FallSilent();
  QElapsedTimer clock;
  clock.start();
  ASSERT_NO_FATAL_FAILURE(OpenRanked());
  EXPECT_TRUE(window->Turn().BoardLocked()) << "the set-up waits for its seeds";
  // Not WaitForRankedStart, which would fail: the mark never comes in this game.
  ASSERT_NO_FATAL_FAILURE(WaitForRest());
  EXPECT_GE(clock.elapsed(), 2900);
  EXPECT_EQ(Balls(), 3);
  ExpectNoteShown();
  EXPECT_FALSE(window->Recording().DealtGame());
  ASSERT_NO_FATAL_FAILURE(PlayMoves(2));
  const PlaybackResult result = PlayBack(window->Recording().Recording());
  ASSERT_FALSE(result.fault) << *result.fault;
  EXPECT_EQ(result.state.Board.codes, state.Board.codes);

  // The server answers again: the next game is ranked, and the note of
  // this one goes with its mark's coming.
  ASSERT_TRUE(window->labNote->isVisible());
  server.AnswerAgain();
  window->NewGame();
  ASSERT_NO_FATAL_FAILURE(WaitForRankedStart());
  EXPECT_FALSE(window->labNote->isVisible());
}

TEST_F(RankedPlayTest, WithRankedPlayOffNothingIsSent) {
  // The server is named although ranked play is not switched on, so the silence checked below
  // comes from the setting and not from a missing address.
  std::ofstream(install.Folder() / "pomavert.ini") << "[Installation]\nScoreServer=" << server.Address() << "\n";
  Open("[Settings]\nAutoSave=True\n");
  ASSERT_NO_FATAL_FAILURE(WaitForRest());
  ASSERT_NO_FATAL_FAILURE(PlayMoves(2));
  window->NewGame();
  ASSERT_NO_FATAL_FAILURE(WaitForRest());
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(window->imgRanked->isVisible());
  EXPECT_FALSE(window->labNote->isVisible());
}

// The options panel's switch, like its other ticks, counts once saved; it
// is kept in set.ini and applies from the next new game.
TEST_F(RankedPlayTest, TheSwitchIsKeptAndAppliesFromTheNextGame) {
  std::ofstream(install.Folder() / "pomavert.ini") << "[Installation]\nScoreServer=" << server.Address() << "\n";
  Open("[Settings]\nAutoSave=True\n");
  window->OpenOptions();
  RankedSwitch* rankedSwitch = window->picOption->imgRankedSelect;
  ASSERT_TRUE(rankedSwitch && rankedSwitch->isVisible());
  EXPECT_FALSE(rankedSwitch->IsOn());
  // A click on the word beside the switch has to turn it just as a click on the switch itself does
  // further down.
  QTest::mouseClick(rankedSwitch->labWord, Qt::LeftButton);
  EXPECT_TRUE(rankedSwitch->IsOn());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(install.ReadSettings().find("RankedPlay"), std::string::npos) << "not saved: the panel was left";

  window->OpenOptions();
  // The panel must show the saved setting again, not the tick that was dropped with Escape.
  EXPECT_FALSE(rankedSwitch->IsOn());
  QTest::mouseClick(rankedSwitch, Qt::LeftButton);
  emit window->picOption->cmdSaveSet->Click();
  EXPECT_NE(install.ReadSettings().find("RankedPlay=True"), std::string::npos) << install.ReadSettings();
  EXPECT_TRUE(server.Requests().empty()) << "the game under way stays as it began";
  window->NewGame();
  ASSERT_NO_FATAL_FAILURE(WaitForRankedStart());
  EXPECT_EQ(server.Games().size(), 1u);
  window->OpenOptions();
  EXPECT_TRUE(rankedSwitch->IsOn());
  QTest::mouseClick(rankedSwitch, Qt::LeftButton);
  emit window->picOption->cmdSaveSet->Click();
  EXPECT_NE(install.ReadSettings().find("RankedPlay=False"), std::string::npos);
  window->NewGame();
  ASSERT_NO_FATAL_FAILURE(WaitForRest());
  EXPECT_FALSE(window->imgRanked->isVisible());
  // Still the one game from before: the new game after switching off was not asked of the server.
  EXPECT_EQ(server.Games().size(), 1u);
}

}  // namespace
}  // namespace pomavert::test
