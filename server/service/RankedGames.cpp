// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/service/RankedGames.h"

#include <openssl/rand.h>

#include <chrono>
#include <span>

#include "game/Playback.h"
#include "game/RecordedPlay.h"
#include "game/ReplayFile.h"
#include "game/ReplayRecorder.h"
#include "server/pages/ScoresJson.h"
#include "server/service/RankedRequests.h"

namespace pomavert::server {
namespace {

using Kind = ReplayEvent::Kind;

// The object is left open on purpose: whoever calls this appends further fields, each starting
// with a comma, and then the closing brace, as ErrorAnswer and StepReply do.
std::string Protocol() { return "{\"protocol\":" + std::to_string(kRankedProtocol); }

// The full stop is added here, so the messages passed in carry none. `extra` goes in unescaped
// after the message and must therefore be empty or start with a comma, like ",\"next\":4".
RankedAnswer ErrorAnswer(int status, std::string_view error, const std::string& message, std::string extra = {}) {
  return {status,
          Protocol() + ",\"error\":\"" + std::string(error) + "\",\"message\":" + JsonString(message + ".") + extra +
              "}\n",
          {}};
}

// `why` is the Reason of a failed request read, which also comes without its full stop.
RankedAnswer BadRequest(const std::string& why) {
  return ErrorAnswer(400, "bad_request", "The request is not understood: " + why);
}

RankedAnswer NoSuchGame() {
  return ErrorAnswer(404, "no_such_game", "There is no such game here; it may have expired");
}

// The form in which a row keeps its game. ReadEvents turns it back, so the two must stay a
// matching pair or games already stored become unreadable.
std::string EventBytes(const Replay& replay) {
  const Bytes bytes = SerializeReplay(replay);
  return std::string(bytes.begin(), bytes.end());
}

Replay ReadEvents(const RankedGameRow& row) {
  const std::string& bytes = row.Events;
  const auto replay = ParseReplay(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  // These bytes were written by EventBytes, so failing to parse them is a fault of the store and
  // not of the client: it throws instead of answering 400.
  if (!replay) throw StoreError("a dealt game's events cannot be read");
  return *replay;
}

// Also the position at which the next dealer goes on: a game whose events hold 5 reseeds has used
// seeds 0 to 4, and DealtSeeds is then given 5.
std::uint32_t SeedsDealt(const Replay& replay) {
  return static_cast<std::uint32_t>(
      std::count_if(replay.events.begin(), replay.events.end(), [](const ReplayEvent& e) { return e.kind == Kind::Reseed; }));
}

// The time of the last event that has one.
std::uint32_t LastMs(const Replay& replay) {
  // Walks backwards past the reseeds, which carry no time of their own. A game with nothing but
  // reseeds gives 0, so its first step may come at any time.
  for (auto it = replay.events.rbegin(); it != replay.events.rend(); ++it)
    if (it->kind != Kind::Reseed) return it->ms;
  return 0;
}

// Where the events of `kind` stand, in order.
std::vector<std::size_t> IndexesOf(const Replay& replay, Kind kind) {
  // A step's number counts from 1 among its kind, so step n stands at found[n - 1]. With events
  // Reseed, Move, Reseed, Move the moves are at 1 and 3, and move 2 is the event at index 3.
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < replay.events.size(); ++i)
    if (replay.events[i].kind == kind) found.push_back(i);
  return found;
}

// What a step's answer tells: the game as it stands after it.
struct StepOutcome {
  int Moves = 0;
  bool Over = false;
  int Score = 0;
};

// The answer to the step at `from` (the set-up when it is the start): the
// seeds drawn after it until the next move, resume or end, and the game as
// it stands then. Made from the events and the outcome alone, so that a
// retry gets the same bytes.
std::string StepReply(const std::string& game, const Replay& replay, std::size_t from, const std::string& head,
                      const StepOutcome& outcome) {
  std::string seeds;
  for (std::size_t i = from; i < replay.events.size(); ++i) {
    const ReplayEvent& e = replay.events[i];
    // The event at `from` is the step itself and must not end its own answer, hence i > from. For
    // Move, Reseed 7, Reseed 9, Move with `from` at the first move, the seeds are 7,9 and the
    // second move stops the loop.
    if (i > from && (e.kind == Kind::Move || e.kind == Kind::Resume || e.kind == Kind::End)) break;
    if (e.kind != Kind::Reseed) continue;
    if (!seeds.empty()) seeds += ',';
    seeds += std::to_string(e.seed);
  }
  // `head` carries its own leading comma and names the step answered. "next" is the number of the
  // move to come, also after a resume, so 4 moves made give 5.
  return Protocol() + ",\"game\":\"" + game + "\"" + head + ",\"next\":" + std::to_string(outcome.Moves + 1) +
         ",\"seeds\":[" + seeds + "],\"over\":" + (outcome.Over ? "true" : "false") +
         ",\"score\":" + std::to_string(outcome.Score) + "}\n";
}

StepOutcome OutcomeOf(const RulesState& state, int moves) { return {moves, state.GameOver, state.Score}; }

// The outcome of a step answered before, played back from the events up to
// the next move, resume or end.
StepOutcome PlayedOutcome(const Replay& replay, std::size_t from) {
  // Starts one past `from`, so that the step itself is played and the seeds drawn after it are
  // kept.
  std::size_t until = from + 1;
  while (until < replay.events.size() && replay.events[until].kind != Kind::Move &&
         replay.events[until].kind != Kind::Resume && replay.events[until].kind != Kind::End)
    ++until;
  // Works on a copy cut short, because the caller still needs the whole replay to list the seeds.
  // An End mark is cut off too, so whether the game is over comes from the played state and not
  // from the mark.
  Replay sofar = replay;
  sofar.events.resize(until);
  const PlaybackResult played = PlayBack(sofar);
  if (played.fault) throw StoreError("a dealt game's events do not play back");
  return OutcomeOf(played.state, played.moves);
}

// A step answered before, answered again.
std::string RetryReply(const std::string& game, const Replay& replay, std::size_t from, const std::string& head) {
  return StepReply(game, replay, from, head, PlayedOutcome(replay, from));
}

// The codes are for programs to compare and so are part of the protocol, while the sentences of
// ReasonSentence are for people. A new kind of illegal move needs a case in both.
const char* ReasonCode(IllegalMove why) {
  switch (why) {
    case IllegalMove::OntoItself: return "onto_itself";
    case IllegalMove::NoBall: return "no_ball";
    case IllegalMove::BlockedCell: return "blocked_cell";
    case IllegalMove::FixedBall: return "fixed_ball";
    case IllegalMove::TargetBlocked: return "target_blocked";
    case IllegalMove::TargetTaken: return "target_taken";
    case IllegalMove::NoPath: return "no_path";
  }
  return "no_path";
}

const char* ReasonSentence(IllegalMove why) {
  switch (why) {
    case IllegalMove::OntoItself: return "The ball is moved onto its own cell";
    case IllegalMove::NoBall: return "There is no ball on the starting cell";
    case IllegalMove::BlockedCell: return "The blocked cell cannot move";
    case IllegalMove::FixedBall: return "A fixed ball cannot move";
    case IllegalMove::TargetBlocked: return "The target is the blocked cell";
    case IllegalMove::TargetTaken: return "A ball stands on the target";
    case IllegalMove::NoPath: return "No path reaches the target";
  }
  return "";
}

// One error code covers every refusal by the rules of play. The "reason" field tells them apart,
// including "time_goes_back", which is no IllegalMove.
RankedAnswer IllegalRefusal(const char* reason, const char* sentence) {
  return ErrorAnswer(400, "illegal_move", sentence, ",\"reason\":\"" + std::string(reason) + "\"");
}

// An open game is measured against IdleSeconds and a finished one against KeptSeconds, both from
// the last step played. The limit itself still counts as alive: with 86400 idle seconds, a game
// last active at 100000 lives at 186400 and is gone at 186401.
bool ExpiredAt(const RankedGameRow& row, std::int64_t now, const RankedLimits& limits) {
  return row.LastActive < now - (row.Over ? limits.KeptSeconds : limits.IdleSeconds);
}

Moment AtSeconds(std::int64_t now) { return Moment(std::chrono::seconds(now)); }

}  // namespace

// Checks the request, then the client's limits, and only then makes an id and deals the board, so
// a refused start stores no game.
RankedAnswer RankedGames::Start(std::string_view body, const std::string& client, std::int64_t now) {
  const auto request = ReadStartRequest(body);
  if (!request.Accepted) return BadRequest(request.Reason);
  // Expired rows are swept on the first start after the server comes up and on every 32nd after
  // it. Between sweeps they may still be in the store, which is why ExpiredAt is asked again
  // wherever a row is used.
  if (starts_++ % 32 == 0) store_.ForgetExpired(now - limits_.IdleSeconds, now - limits_.KeptSeconds);
  if (!store_.TakeStart(client, limits_.StartsPerMinute, limits_.StartsPerMinute, static_cast<double>(now))) {
    RankedAnswer answer = ErrorAnswer(429, "too_many_starts", "Too many games started from this address; try again soon");
    // Seconds until one more start is due, rounded up: 20 a minute gives (60 + 19) / 20 = 3. The
    // max keeps a limit of 0 from dividing by zero.
    answer.RetryAfter = std::to_string((60 + limits_.StartsPerMinute - 1) / std::max(limits_.StartsPerMinute, 1));
    return answer;
  }
  if (store_.OpenGames(client, now - limits_.IdleSeconds) >= limits_.OpenGames) {
    RankedAnswer answer = ErrorAnswer(429, "too_many_open_games",
                                  "Too many games under way from this address; finish one or wait for it to expire");
    answer.RetryAfter = "60";
    return answer;
  }
  RankedGameId id{};
  // RAND_bytes returns 1 only on success. The id also goes into the dealing of the seeds, so a
  // game must not start with one that was not filled.
  if (RAND_bytes(id.data(), static_cast<int>(id.size())) != 1) throw StoreError("no random bytes for a game id");
  DealtSeeds dealer(store_.Secret(), id, 0);
  ReplayRecorder recorder(dealer);
  RulesState state;
  state.Level = static_cast<std::int16_t>(request.Accepted->Level);
  BeginRecordedGame(state, recorder, AtSeconds(now));
  // The set-up alone may end the game. The end mark must then be there, as ClaimRankedUpload
  // refuses a game whose last event is not an End.
  if (state.GameOver) recorder.Ended(0);
  const std::string game = GameIdText(id);
  const Replay& replay = recorder.Recording();
  store_.Insert({game, request.Accepted->Level, client, now, now, state.GameOver, false, EventBytes(replay)});
  // `from` is 0 because no step was made yet: the answer lists the seeds of the set-up, and its
  // "next" is 1.
  return {201, StepReply(game, replay, 0, ",\"level\":" + std::to_string(request.Accepted->Level), OutcomeOf(state, 0)),
          {}};
}

// What checks every numbered step of a game (a move or a resume) before
// it is played: the game is alive and this client's; a number answered
// before gets its answer again, or a conflict when it differs; a game over
// or a number out of turn is refused. Nothing when the step is the one the
// game waits for; `replay` then holds the game's events so far. An expired
// game's answer is the caller's own.
std::optional<RankedAnswer> RankedGames::RefuseOrRepeat(const RankedGameRow& row, const std::string& client,
                                                        std::int64_t now, Replay& replay, const NumberedStep& step,
                                                        const std::string& game, const std::string& head) const {
  // Expiry and ownership come before the events are parsed, so another client learns nothing of
  // the game's steps.
  if (ExpiredAt(row, now, limits_)) return NoSuchGame();
  if (row.Client != client) return ErrorAnswer(403, "not_your_game", "This game was started from another address");
  replay = ReadEvents(row);
  const auto made = IndexesOf(replay, step.Event.kind);
  // Looked at before row.Over, so that a client who lost the answer to the winning or losing last
  // move can still get it. With 3 moves made, number 3 is a repeat, 4 goes on and 5 is out of turn
  // with "next":4. The request readers refuse 0, so Number - 1 cannot wrap.
  if (step.Number <= made.size()) {
    // The whole event is compared, time included: the same cells with another time are a conflict
    // and not a retry.
    if (replay.events[made[step.Number - 1]] == step.Event)
      return RankedAnswer{200, RetryReply(game, replay, made[step.Number - 1], head), {}};
    return ErrorAnswer(409, std::string(step.Name) + "_conflict", step.Conflict);
  }
  if (row.Over) return ErrorAnswer(409, "game_over", "This game is over");
  if (step.Number != made.size() + 1)
    return ErrorAnswer(409, std::string(step.Name) + "_out_of_turn",
                       "This is not the " + std::string(step.Name) + " the game waits for",
                       ",\"" + std::string(step.NextField) + "\":" + std::to_string(made.size() + 1));
  return std::nullopt;
}

// Plays the kept events again from the start, tests the new move on the resulting board, adds it
// and writes the longer recording back into the row. The row is changed only after every check has
// passed, so each `return false` leaves it as it was read.
RankedAnswer RankedGames::Move(std::string_view body, const std::string& client, std::int64_t now) {
  const auto request = ReadMoveRequest(body);
  if (!request.Accepted) return BadRequest(request.Reason);
  const MoveRequest& move = *request.Accepted;
  const std::string game = GameIdText(move.Game);
  const std::string head = ",\"move\":" + std::to_string(move.Move);
  // Stands unless the callback replaces it, which covers a game for which the callback is never
  // run.
  RankedAnswer answer = NoSuchGame();
  store_.Change(game, [&](RankedGameRow& row) {
    Replay replay;
    if (auto refused = RefuseOrRepeat(row, client, now, replay,
                                      {ReplayEvent::Moved(move.From, move.To, move.Ms), move.Move, "move",
                                       "This move was made before with other cells or another time", "next"},
                                      game, head)) {
      answer = std::move(*refused);
      return false;
    }
    PlaybackResult played = PlayBack(replay);
    if (played.fault) throw StoreError("a dealt game's events do not play back");
    if (const auto why = WhyMoveIsIllegal(played.state.Board, played.state, move.From, move.To)) {
      answer = IllegalRefusal(ReasonCode(*why), ReasonSentence(*why));
      return false;
    }
    // Equal times are allowed. The clock of the recording may stand still but not run back.
    if (move.Ms < LastMs(replay)) {
      answer = IllegalRefusal("time_goes_back", "The move's time is before the game's last event");
      return false;
    }
    // The count must be taken before `replay` is moved into the recorder. Going on from it keeps
    // the dealer from serving a seed this game has already had.
    DealtSeeds dealer(store_.Secret(), move.Game, SeedsDealt(replay));
    ReplayRecorder recorder(dealer);
    // The index the new move is about to take, noted while the old events are still here;
    // StepReply starts from it.
    const std::size_t at = replay.events.size();
    recorder.GoOn(std::move(replay));
    PlayRecordedMove(played.state, recorder, move.From, move.To, move.Ms);
    if (played.state.GameOver) recorder.Ended(move.Ms);
    row.Events = EventBytes(recorder.Recording());
    row.Over = played.state.GameOver;
    row.LastActive = now;
    // PlayBack counted only the moves before this one, hence the + 1.
    answer = {200, StepReply(game, recorder.Recording(), at, head, OutcomeOf(played.state, played.moves + 1)), {}};
    return true;
  });
  return answer;
}

// Follows the path of Move, but a resume names no cells, so only its number and its time can be
// refused.
RankedAnswer RankedGames::Resume(std::string_view body, const std::string& client, std::int64_t now) {
  const auto request = ReadResumeRequest(body);
  if (!request.Accepted) return BadRequest(request.Reason);
  const ResumeRequest& resume = *request.Accepted;
  const std::string game = GameIdText(resume.Game);
  const std::string head = ",\"resume\":" + std::to_string(resume.Resume);
  RankedAnswer answer = NoSuchGame();
  store_.Change(game, [&](RankedGameRow& row) {
    Replay replay;
    if (auto refused = RefuseOrRepeat(row, client, now, replay,
                                      {ReplayEvent::Resumed(resume.Ms), resume.Resume, "resume",
                                       "This resume was made before at another time", "resume"},
                                      game, head)) {
      answer = std::move(*refused);
      return false;
    }
    if (resume.Ms < LastMs(replay)) {
      answer = IllegalRefusal("time_goes_back", "The resume's time is before the game's last event");
      return false;
    }
    PlaybackResult played = PlayBack(replay);
    if (played.fault) throw StoreError("a dealt game's events do not play back");
    // Read before the next lines hand `replay` over, just as in Move.
    DealtSeeds dealer(store_.Secret(), resume.Game, SeedsDealt(replay));
    ReplayRecorder recorder(dealer);
    const std::size_t at = replay.events.size();
    ResumeRecordedGame(played.state, recorder, std::move(replay), resume.Ms);
    if (played.state.GameOver) recorder.Ended(resume.Ms);
    row.Events = EventBytes(recorder.Recording());
    row.Over = played.state.GameOver;
    row.LastActive = now;
    // A resume is no move, so the count stays as played back and "next" names the same move as
    // before it.
    answer = {200, StepReply(game, recorder.Recording(), at, head, OutcomeOf(played.state, played.moves)), {}};
    return true;
  });
  return answer;
}

// Each failed test gives a plain false, with no reason told. The tests on the row come first,
// since they need no parsing.
bool RankedGames::ClaimRankedUpload(const RankedGameId& id, const Replay& uploaded, std::int64_t now) {
  const std::string game = GameIdText(id);
  const auto row = store_.Find(game);
  if (!row || !row->Over || row->Uploaded || ExpiredAt(*row, now, limits_)) return false;
  const Replay dealt = ReadEvents(*row);
  const auto& mine = dealt.events;
  const auto& theirs = uploaded.events;
  // The equal sizes let std::equal below run over `theirs` without an end of its own, and the test
  // for empty keeps end() - 1 and back() valid.
  if (uploaded.level != dealt.level || uploaded.restoredFrom || mine.empty() || mine.size() != theirs.size())
    return false;
  // Everything but the last event must match exactly, times and seeds included.
  if (!std::equal(mine.begin(), mine.end() - 1, theirs.begin())) return false;
  // The game shows its end a moment after the move that ended it.
  const ReplayEvent& end = theirs.back();
  // With the server's end at 95000 ms, an uploaded end at 95400 is accepted and one at 94900
  // refused.
  if (end.kind != Kind::End || mine.back().kind != Kind::End || end.ms < mine.back().ms) return false;
  // The row was only read above, so another upload may have come in between. What ClaimUpload
  // returns decides, not the earlier look at row->Uploaded.
  return store_.ClaimUpload(game);
}

}  // namespace pomavert::server
