// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded games played back: the same game, state for state, and every
// replay the game could not have made refused with its place and reason.
#include <gtest/gtest.h>

#include <vector>

#include "BoardText.h"
#include "ReplayFaults.h"
#include "game/AutoPlay.h"
#include "game/GameSetUp.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "game/RecordedPlay.h"
#include "game/ReplayRecorder.h"
#include "platform/Crc32.h"
#include "platform/LittleEndian.h"

namespace pomavert {
namespace {

using Kind = ReplayEvent::Kind;
using test::Rows;
using test::SavedGameWithBoard;

// What a player sees of the game after a move.
struct Snapshot {
  std::array<CellCode, 100> board;
  std::array<CellCode, 4> next;
  std::int16_t score, freeCells;
  bool over;
  // Compares every member, so two games can be checked with one comparison of their snapshot
  // vectors.
  bool operator==(const Snapshot&) const = default;
};
Snapshot SnapshotOf(const RulesState& s) { return {s.Board.codes, s.NextBalls, s.Score, s.FreeCells, s.GameOver}; }

struct RecordedGame {
  Replay replay;
  std::vector<Snapshot> snapshots;  // after the set-up and after each move
};

// A new game of random moves, recorded as the window records one: the
// rules draw through the recorder, the moves are picked by another source.
RecordedGame RecordRandomGame(int level, ClockSeededRandom& seeds, RandomSource& picker, int maxMoves = 100000) {
  RecordedGame game;
  ReplayRecorder recorder(seeds);
  GameState state;
  state.Level = static_cast<std::int16_t>(level);
  RecordedPlayer player;
  player.ChooseMove = [&](RulesState& s, Cell& from, Cell& to) { return PickRandomMove(s.Board, s, picker, from, to); };
  // Thinking times run from 700 to 1337 ms and repeat after 50 moves, so the recorded clock
  // advances by uneven steps.
  player.ThinkingTime = [](int move, const RulesState&) { return 700 + 13 * static_cast<std::uint32_t>(move % 50); };
  player.MaxMoves = maxMoves;
  player.EndingMs = 5;
  // The callback ignores the state it is handed and reads the captured one, which is the game
  // being played.
  PlayRecordedGame(state, recorder, Now(), player, nullptr,
                   [&](const RulesState&, int, Cell, Cell) { game.snapshots.push_back(SnapshotOf(state)); });
  game.replay = recorder.Recording();
  return game;
}

// Counts whatever is not empty on the 81 cells, so fixed balls, bombs and a blocked cell are
// included.
int CountBalls(const BoardGrid& board) { return 81 - test::CountEmpty(board); }

// Plays a replay back and takes a snapshot at each report, in the same order as RecordRandomGame
// took its own. A fault fails the test but does not stop it; the snapshots up to the fault are
// still returned.
std::vector<Snapshot> PlayedSnapshots(const Replay& replay, PlaybackResult* out = nullptr) {
  std::vector<Snapshot> seen;
  PlaybackResult result = PlayBack(replay, [&](const RulesState& s, int) { seen.push_back(SnapshotOf(s)); });
  // The fault is dereferenced only when the expectation fails, which is exactly when there is one.
  EXPECT_FALSE(result.fault) << *result.fault;
  if (out) *out = std::move(result);
  return seen;
}

TEST(SeededNumbers, ASeedGivesTheSameNumbersOnEveryBuild) {
  // Recorded games depend on these exact bits: a change here breaks every
  // replay ever kept.
  SeededNumbers numbers;
  numbers.Seed(0);
  EXPECT_EQ(numbers.NextBits(), 0xE220A8397B1DCDAFull) << "SplitMix64's published first number";
  EXPECT_EQ(numbers.NextBits(), 0x6E789E6AA1B965F4ull);
  SeedNumbers(numbers, 123456789u);
  // The expected integer is below 2^53, so scaling it by 2^-53 is exact in a double and the
  // comparison needs no tolerance.
  EXPECT_EQ(numbers.NextUnit(), 0x1.0p-53 * static_cast<double>(0x1A04F117027A31ull));
  ClockSeededRandom pinned;
  pinned.Pin(7);
  // The seed is asked back from the pinned source, because that is the number a recording would
  // have to hold to repeat its draws.
  const std::uint32_t seed = pinned.LastSeed();
  SeedNumbers(numbers, seed);
  EXPECT_EQ(pinned.Next(), numbers.NextUnit()) << "the game's source and a replay's draw alike";
}

TEST(Playback, TwoThousandRandomGamesOfEveryLevelPlayBackStateForState) {
  ClockSeededRandom seeds, picker;
  // Both sources are pinned, so a failing game number can be reached again. They run on from game
  // to game, which makes the games differ.
  seeds.Pin(20261217);
  picker.Pin(99);
  long long moves = 0;
  std::size_t largest = 0;
  // Stops at the first failing game: the sources have moved on by then, and one broken rule would
  // otherwise fail hundreds of games.
  for (int game = 0; game < 2000 && !HasFailure(); ++game) {
    const int level = game % 5 + 1;
    const RecordedGame recorded = RecordRandomGame(level, seeds, picker);
    PlaybackResult result;
    // Comparing whole vectors also catches a playback with a snapshot too many or too few, not
    // just a differing state.
    EXPECT_EQ(PlayedSnapshots(recorded.replay, &result), recorded.snapshots) << "game " << game << ", level " << level;
    EXPECT_EQ(result.ended, recorded.snapshots.back().over);
    moves += result.moves;

    // The same game then goes through the file format, and must come back equal to the recording
    // in memory.
    const Bytes bytes = SerializeReplay(recorded.replay);
    largest = std::max(largest, bytes.size());
    ReplayReadFault fault;
    const auto read = ParseReplay(bytes, &fault);
    ASSERT_TRUE(read) << fault;
    EXPECT_EQ(*read, recorded.replay) << "game " << game;
  }
  // Written to the test report for information; neither number is checked.
  RecordProperty("moves", std::to_string(moves));
  RecordProperty("largestReplayBytes", std::to_string(largest));
}

TEST(Playback, AGameSavedAndContinuedIsOneReplay) {
  ClockSeededRandom seeds, picker;
  seeds.Pin(4);
  picker.Pin(5);
  GameState state;
  state.Level = 4;
  ReplayRecorder first(seeds);
  const Moment start = Now();
  // The recorder has to be begun before the set-up draws anything, as the seeds of those draws
  // belong to the recording. The same moment goes to both, so recorder and game count from one
  // start.
  first.BeginNewGame(4, start);
  SetUpNewGame(state, first, start);
  FinishSetUp(state, first);
  Cell from = 0, to = 0;
  for (int move = 1; move <= 8 && PickRandomMove(state.Board, state, picker, from, to); ++move) {
    // The move is recorded before it is played: the seeds drawn during the turn have to follow
    // their move in the list of events.
    first.Moved(from, to, 1000u * move);
    PlayTurn(state, first, from, to);
  }
  ASSERT_FALSE(state.GameOver);
  // Closed: the board and the replay go to disk; a later run reads both.
  const SavedGame saved = CaptureGame(state, start + std::chrono::seconds(31));
  // Goes through bytes rather than copying the recording, so the second half continues from what a
  // file can hold.
  const auto kept = ParseReplay(SerializeReplay(first.Recording()));
  ASSERT_TRUE(kept);

  GameState again;
  again.Level = 4;
  ReplayRecorder second(seeds);
  const Moment later = Now() + std::chrono::hours(5);
  // The game is restored first because the next line reads its clock. It was saved 31 seconds
  // after the start, and the five hours it lay closed do not count: play resumes at 31000 ms.
  RestoreGame(again, saved, later);
  second.Continue(*kept, GameMilliseconds(again, later));
  FinishSetUp(again, second);
  // The second half counts on from the moment of saving, so its first move is at 31900 ms.
  std::uint32_t ms = 31000;
  while (!again.GameOver && PickRandomMove(again.Board, again, picker, from, to)) {
    second.Moved(from, to, ms += 900);
    PlayTurn(again, second, from, to);
  }
  ASSERT_TRUE(again.GameOver);
  second.Ended(ms);

  const auto whole = ParseReplay(SerializeReplay(second.Recording()));
  ASSERT_TRUE(whole);
  const PlaybackResult result = PlayBack(*whole);
  ASSERT_FALSE(result.fault) << *result.fault;
  EXPECT_TRUE(result.ended);
  EXPECT_EQ(result.state.Score, again.Score);
  EXPECT_EQ(result.state.Board.codes, again.Board.codes);
  // The break leaves exactly one mark in the replay, at the game's own time.
  EXPECT_EQ(std::count(whole->events.begin(), whole->events.end(), ReplayEvent::Resumed(31000)), 1);
}

// A replay from a hand-made board: one seed for the coming three, then the moves.
Replay FromBoard(const Rows& rows, std::vector<ReplayEvent> moves, int level = 1) {
  Replay replay;
  replay.level = static_cast<std::int16_t>(level);
  replay.restoredFrom = SavedGameWithBoard(rows);
  // This seed is event 0, so the first event a test passes in is event 1, the number most of the
  // expected faults below carry.
  replay.events.push_back(ReplayEvent::Reseeded(1));
  replay.events.insert(replay.events.end(), moves.begin(), moves.end());
  return replay;
}

// Ball 11 is shut in by the fixed ball on 21 and the ball on 12. The free cells 97 to 99 are
// closed off by the column of 4s and the one on 96. The 4 on 89 can still leave to the left.
const Rows kWalled{
    "1 A . . . . . . .",
    "2 3 . . . . . . .",
    ". . # . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . 4 4",
    ". . . . . . . 4 .",
    ". . . . . . . 4 .",
    ". . . . . . . 4 .",
};

// Four fixed balls and no other: nothing can move although the board is nearly empty, so the
// coming balls must arrive without a move.
const Rows kOnlyFixed{
    "A . . . . . . . B", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "C . . . . . . . D",
};

TEST(Playback, RefusesTheFirstMoveTheGameCouldNotHaveHad) {
  const auto move = [](Cell from, Cell to) { return ReplayEvent::Moved(from, to, 10); };
  struct Case {
    const char* what;
    Replay replay;
    std::size_t event;
    PlaybackFault::Kind kind;
    IllegalMove illegal = {};
  };
  using enum PlaybackFault::Kind;
  // After the using enum, IllegalMove alone is the kind of fault, while before :: it still names
  // the type of the reasons, as lookup there considers only types and namespaces. Event 2 in the
  // two cases lacking seeds is one past the last event: the turn needs a draw and the list has
  // ended.
  const Case cases[] = {
      {"onto itself", FromBoard(kWalled, {move(89, 89)}), 1, IllegalMove, IllegalMove::OntoItself},
      {"from an empty cell", FromBoard(kWalled, {move(55, 56)}), 1, IllegalMove, IllegalMove::NoBall},
      {"a fixed ball", FromBoard(kWalled, {move(21, 55)}), 1, IllegalMove, IllegalMove::FixedBall},
      {"the blocked cell moved", FromBoard(kWalled, {move(33, 55)}), 1, IllegalMove, IllegalMove::BlockedCell},
      {"onto the blocked cell", FromBoard(kWalled, {move(89, 33)}), 1, IllegalMove, IllegalMove::TargetBlocked},
      {"onto a ball", FromBoard(kWalled, {move(89, 12)}), 1, IllegalMove, IllegalMove::TargetTaken},
      {"no path into the walled corner", FromBoard(kWalled, {move(12, 99)}), 1, IllegalMove, IllegalMove::NoPath},
      {"no path out of the wall", FromBoard(kWalled, {move(11, 55)}), 1, IllegalMove, IllegalMove::NoPath},
      {"a seed too few", FromBoard(kWalled, {move(89, 55)}), 2, SeedMissing},
      {"a seed the game never drew", FromBoard(kWalled, {ReplayEvent::Reseeded(5)}), 1, SeedNeverDrawn},
      {"an end before the game is over", FromBoard(kWalled, {ReplayEvent::Ended(5)}), 1, EndTooEarly},
      {"balls arriving without a move where a ball can move", FromBoard(kWalled, {ReplayEvent::ArrivedWithoutMove(5)}),
       1, ArrivalWhileBallCanMove},
      {"a move where no ball can move", FromBoard(kOnlyFixed, {move(11, 12)}), 1, MoveWhereBallsWereToArrive},
      {"an arrival without its seeds", FromBoard(kOnlyFixed, {ReplayEvent::ArrivedWithoutMove(0)}), 2, SeedMissing},
      {"an end where the balls were to arrive", FromBoard(kOnlyFixed, {ReplayEvent::Ended(5)}), 1, EndTooEarly},
  };
  for (const Case& c : cases) {
    const PlaybackResult result = PlayBack(c.replay);
    ASSERT_TRUE(result.fault) << c.what;
    EXPECT_EQ(result.fault->event, c.event) << c.what;
    EXPECT_EQ(result.fault->kind, c.kind) << c.what << ": " << *result.fault;
    // Other kinds of fault carry no reason for an illegal move, so it is compared for this kind
    // alone.
    if (c.kind == IllegalMove) {
      EXPECT_EQ(result.fault->illegal, c.illegal) << c.what << ": " << *result.fault;
      EXPECT_EQ(result.fault->move, 0) << c.what << ": no move played before it";
    }
  }
}

TEST(Playback, RefusesReplaysThatDisagreeWithTheGame) {
  ClockSeededRandom seeds, picker;
  seeds.Pin(8);
  picker.Pin(9);
  const Replay finished = RecordRandomGame(1, seeds, picker).replay;
  // The changes below rely on the end being the last event: one adds a move behind it, another
  // cuts it off.
  ASSERT_EQ(finished.events.back().kind, Kind::End);
  const std::size_t last = finished.events.size() - 1;

  Replay afterTheEnd = finished;
  afterTheEnd.events.push_back(ReplayEvent::Moved(11, 12, finished.events.back().ms));
  // Level 5 places its blocked cell with a batch of draws of its own, so a
  // level-1 game read as level 5 runs out of seeds at once.
  Replay otherLevel = finished;
  otherLevel.level = 5;
  Replay aSeedLost = finished;
  const auto firstMove = std::find_if(aSeedLost.events.begin(), aSeedLost.events.end(),
                                      [](const ReplayEvent& e) { return e.kind == Kind::Move; });
  // A turn draws its seeds after the move, so the event right behind the first move is the one the
  // new balls need.
  aSeedLost.events.erase(firstMove + 1);  // the seed of the first new balls
  Replay endCut = finished;
  endCut.events.pop_back();

  struct Case {
    const char* what;
    // A reference, not a copy, so that the loop can recognise afterTheEnd by its address.
    const Replay& replay;
    PlaybackFault::Kind kind;
  };
  using enum PlaybackFault::Kind;
  for (const Case& c : {Case{"a move after the end", afterTheEnd, PastTheEnd},
                        Case{"another level", otherLevel, SeedMissing},
                        Case{"a seed lost", aSeedLost, SeedMissing}})
  {
    const PlaybackResult result = PlayBack(c.replay);
    ASSERT_TRUE(result.fault) << c.what;
    EXPECT_EQ(result.fault->kind, c.kind) << c.what << ": " << *result.fault;
    if (&c.replay == &afterTheEnd) EXPECT_EQ(result.fault->event, last + 1);
  }
  // Cutting the end mark is no fault. The rules still bring the game to its finish, so GameOver is
  // set from the board while ended reports the missing mark.
  const PlaybackResult unfinished = PlayBack(endCut);
  EXPECT_FALSE(unfinished.fault);
  EXPECT_FALSE(unfinished.ended) << "a replay without its end is a game still under way";
  EXPECT_TRUE(unfinished.state.GameOver);
}

// ---------------------------------------------------------------- the file

Bytes Sealed(Bytes bytes) {
  // Replaces the last four bytes with the checksum of all before them, so a changed file gets past
  // the checksum and is judged by its contents. The input needs at least four bytes, or the size
  // would wrap round.
  bytes.resize(bytes.size() - 4);
  const std::uint32_t crc = Crc32(bytes);
  bytes.resize(bytes.size() + 4);
  WriteU32LE(bytes, bytes.size() - 4, crc);
  return bytes;
}

// The bytes of a small game with each event kind; events begin at byte 15.
Replay SmallReplay() {
  // Made for the reader and writer alone: the events cover the kinds and sizes to be stored and
  // need not form a game that can be played.
  Replay replay = FromBoard(kWalled, {ReplayEvent::Moved(89, 55, 1500), ReplayEvent::Reseeded(0xFFFFFFF0u),
                                      ReplayEvent::Resumed(1500), ReplayEvent::Ended(2000)});
  replay.startedAt = 1797000000;
  return replay;
}

TEST(ReplayFile, WritesAndReadsEveryKindOfEvent) {
  const Replay replay = SmallReplay();
  const Bytes bytes = SerializeReplay(replay);
  ReplayReadFault fault;
  const auto read = ParseReplay(bytes, &fault);
  ASSERT_TRUE(read) << fault;
  EXPECT_EQ(*read, replay);
  // Header 15, board 87, checksum 4; a seed near the last one is a byte, a
  // move four, a seed far from the last five, the marks one and two.
  EXPECT_EQ(bytes.size(), 15u + 87u + 4u + 1u + 4u + 5u + 1u + 2u);
}

// A game the score server dealt keeps its id, in a version of its own that
// older readers refuse whole; every other game is written as before.
TEST(ReplayFile, ADealtGameIsVersionTwoWithItsIdAndPlaysBack) {
  ClockSeededRandom seeds, picker;
  seeds.Pin(77);
  picker.Pin(78);
  RecordedGame game = RecordRandomGame(5, seeds, picker, 30);
  // Written before the id is set, so the two files differ by nothing but the id and what comes
  // with it.
  const Bytes plain = SerializeReplay(game.replay);
  const auto id = ParseDealtGameId("00112233445566778899AABBCCDDEEFF");
  ASSERT_TRUE(id);
  // Capital digits are read, but the id is written back in small ones.
  EXPECT_EQ(DealtGameIdText(*id), "00112233445566778899aabbccddeeff");
  game.replay.dealtGame = id;

  const Bytes dealt = SerializeReplay(game.replay);
  EXPECT_EQ(plain[4], 1);
  EXPECT_EQ(dealt[4], 2);
  EXPECT_EQ(dealt[6], 2);
  EXPECT_EQ(dealt.size(), plain.size() + 16);
  // The id lies straight after the 15-byte header, and its 16 bytes are the whole growth of the
  // file.
  EXPECT_TRUE(std::equal(id->begin(), id->end(), dealt.begin() + 15));
  const auto read = ParseReplay(dealt);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, game.replay);
  EXPECT_EQ(PlayedSnapshots(*read), game.snapshots);

  ReplayReadFault fault;
  // Keeps 9 of the id's 16 bytes and adds four for the checksum. Sealing makes that checksum
  // match, so the reader gets as far as the id.
  Bytes cut(dealt.begin(), dealt.begin() + 15 + 9);
  cut.resize(cut.size() + 4);
  EXPECT_FALSE(ParseReplay(Sealed(cut), &fault));
  EXPECT_EQ(fault.kind, ReplayReadFault::Kind::GameIdCutShort) << fault;
}

TEST(DealtGameId, OnlyThirtyTwoHexDigitsAreAnId) {
  // Nothing, 33 digits, 31 digits, then 32 characters with a letter past f and with a leading
  // space.
  for (const char* text : {"", "0011223344556677889900aabbccddee0", "0011223344556677889900aabbccdde",
                           "0011223344556677889900aabbccddeg", " 011223344556677889900aabbccddee"})
    EXPECT_FALSE(ParseDealtGameId(text)) << text;
}

// The coming balls arriving without a move are mark 2, which readers made
// before it refuse as an unknown event rather than misread; every other
// event keeps its bytes.
TEST(ReplayFile, AnArrivalWithoutAMoveIsMarkTwoAndPlaysBack) {
  Replay replay = FromBoard(kOnlyFixed, {ReplayEvent::ArrivedWithoutMove(0), ReplayEvent::Reseeded(2),
                                         ReplayEvent::Reseeded(3), ReplayEvent::Moved(51, 52, 900)});
  // The ball on (5, 1) after the arrival: found by playing the arrival.
  const PlaybackResult arrived = PlayBack(FromBoard(kOnlyFixed, {ReplayEvent::ArrivedWithoutMove(0),
                                                                  ReplayEvent::Reseeded(2), ReplayEvent::Reseeded(3)}));
  // Where the three balls land depends on the seeds, so the arrival is played on its own first and
  // a legal move is picked from the board it leaves.
  ASSERT_FALSE(arrived.fault) << *arrived.fault;
  Cell from = 0, to = 0;
  ClockSeededRandom picker;
  picker.Pin(1);
  RulesState state = arrived.state;
  ASSERT_TRUE(PickRandomMove(state.Board, state, picker, from, to));
  // Takes the place of the stand-by move from 51 to 52, which may not be legal on that board.
  replay.events.back() = ReplayEvent::Moved(from, to, 900);
  // A move of a ball that lies alone makes no line: the balls come, and the next three.
  replay.events.push_back(ReplayEvent::Reseeded(4));
  replay.events.push_back(ReplayEvent::Reseeded(5));

  const Bytes bytes = SerializeReplay(replay);
  // The seed of the coming three takes the single byte at 102, so the arrival's mark is at 103.
  EXPECT_EQ(bytes[15 + 87 + 1], 0x0B);  // after the seed of the coming three
  const auto read = ParseReplay(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, replay);
  const PlaybackResult result = PlayBack(*read);
  ASSERT_FALSE(result.fault) << *result.fault;
  // The arrival is not counted as a move; only the ball moved afterwards is.
  EXPECT_EQ(result.moves, 1);
  EXPECT_EQ(CountBalls(arrived.state.Board), 4 + 3);
}

TEST(ReplayFile, RefusesWhatIsNotAWholeReplayWithTheReason) {
  const Bytes good = SerializeReplay(SmallReplay());
  const std::size_t events = 15 + 87;
  // Changes one byte of the good file. Sealed, the change itself is judged; with seal false the
  // old checksum stays and the file counts as damaged.
  auto with = [&](std::size_t at, std::uint8_t value, bool seal = true) {
    Bytes b = good;
    b[at] = value;
    return seal ? Sealed(b) : b;
  };
  // Keeps the header and the start board and puts the given bytes in place of the events, with
  // room for the checksum that Sealed fills in.
  auto withEvents = [&](Bytes tail) {
    Bytes b(good.begin(), good.begin() + events);
    b.insert(b.end(), tail.begin(), tail.end());
    b.resize(b.size() + 4);
    return Sealed(b);
  };
  struct Case {
    const char* what;
    Bytes bytes;
    ReplayReadFault::Kind kind;
  };
  using enum ReplayReadFault::Kind;
  // A number goes on while the high bit of its bytes is set, so a lone 0x80 is cut short. The file
  // cut by 7 bytes loses its checksum and three bytes more, and the last four left do not match
  // the rest.
  const Case cases[] = {
      {"empty", {}, NotAReplay},
      {"another file", Bytes(200, 'x'), NotAReplay},
      {"the header cut", Bytes(good.begin(), good.begin() + 10), HeaderCutShort},
      {"cut anywhere", Bytes(good.begin(), good.end() - 7), Damaged},
      {"a byte changed", with(events + 3, good[events + 3] ^ 0x10, false), Damaged},
      {"a newer version", with(4, 3), OtherVersion},
      {"a board under the dealt games' version", with(4, 2), UnknownStart},
      {"a dealt start under version 1", with(6, 2), UnknownStart},
      {"level 0", with(5, 0), UnknownLevel},
      {"level 6", with(5, 6), UnknownLevel},
      {"an unknown start", with(6, 7), UnknownStart},
      {"a start before 1970", with(14, 0x80), ImpossibleStart},
      {"a start after 2200", with(12, 0x10), ImpossibleStart},
      {"a board that is no game", with(15, 9), StartBoardNotAGame},
      {"a move cut short", withEvents({0x01, 11}), MoveCutShort},
      {"a move off the board", withEvents({0x01, 11, 100}), MoveOffTheBoard},
      {"a move to column 0", withEvents({0x01, 11, 5}), MoveOffTheBoard},
      {"an unknown mark", withEvents({0x0F}), UnknownEvent},
      {"a number never ending", withEvents({0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), NumberTooLong},
      {"a number cut short", withEvents({0x80}), EventCutShort},
      {"a seed over 32 bits", withEvents({0x80, 0x80, 0x80, 0x80, 0x40}), SeedOutOfRange},
      {"a clock past 32 bits", withEvents({0xFD, 0xFF, 0xFF, 0xFF, 0x7F, 0x03, 11, 12}), ClockOverrun},
      {"larger than 64 KiB", withEvents(Bytes(kMaxReplayBytes, 0)), TooLarge},
  };
  for (const Case& c : cases) {
    // A new fault for each case, so nothing left by the one before can pass for a result.
    ReplayReadFault fault;
    EXPECT_FALSE(ParseReplay(c.bytes, &fault)) << c.what;
    EXPECT_EQ(fault.kind, c.kind) << c.what << ": " << fault;
    if (c.kind == OtherVersion) {
      EXPECT_EQ(fault.version, 3);
    }
    // The events of this replay follow its start board: a fault in them
    // lies after both, within the events written.
    if (c.kind >= TooManyEvents) {
      EXPECT_GE(fault.byte, events) << c.what;
      EXPECT_LE(fault.byte, c.bytes.size() - 4) << c.what;
    }
  }
  // 102 bytes of header and board, the zeros and 4 bytes of checksum add up to the limit exactly,
  // so the limit itself is still allowed.
  EXPECT_TRUE(ParseReplay(withEvents(Bytes(kMaxReplayBytes - events - 4, 0)))) << "64 KiB exactly is read";
}

}  // namespace
}  // namespace pomavert
