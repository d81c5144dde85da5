// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/service/ReplayCheck.h"

#include <cstdint>
#include <span>

#include "game/Playback.h"
#include "game/ReplayFile.h"

namespace pomavert::server {
namespace {

// Judges an uploaded score by playing its replay again and comparing level, score, play time and
// date with what the upload claims. CheckReplay runs the tests in order and stops at the first
// that fails, with a sentence for the uploader; the helpers before it turn reading faults, broken
// rules and impossible dates into those sentences. Parsing must come before playback, and playback
// before the score can be compared. An upload without a replay is accepted but left unverified.
// What is accepted with one takes its score, time and date from the replay instead of the claim.
ReplayCheck Refused(std::string reason) {
  ReplayCheck check;
  check.Reason = std::move(reason);
  return check;
}

// The clock of the replay's last event: when the game ended.
std::uint32_t LastMilliseconds(const Replay& replay) {
  // Reseeds are skipped because they carry no time. The last timed event wins, and a replay
  // without one gives 0.
  std::uint32_t ms = 0;
  for (const ReplayEvent& event : replay.events)
    if (event.kind != ReplayEvent::Kind::Reseed) ms = event.ms;
  return ms;
}

// Why the uploaded bytes are no replay, for the uploader.
std::string WhyUnreadable(const ReplayReadFault& fault) {
  using Kind = ReplayReadFault::Kind;
  // Added only to faults found among the events, where the place helps; the header's faults are
  // told without it.
  const std::string at = " (at byte " + std::to_string(fault.byte) + ")";
  switch (fault.kind) {
    case Kind::Unreadable: return "it could not be read";
    case Kind::TooLarge: return "the file is larger than 64 KiB";
    case Kind::NotAReplay: return "not a Pomavert replay";
    case Kind::HeaderCutShort: return "the file is cut short";
    case Kind::OtherVersion:
      return "a replay of version " + std::to_string(fault.version) + ", which this version of the game cannot play";
    case Kind::Damaged: return "the checksum does not match: the file is damaged or cut short";
    case Kind::UnknownLevel: return "an unknown level";
    case Kind::ImpossibleStart: return "an impossible start date";
    case Kind::UnknownStart: return "an unknown kind of start";
    case Kind::GameIdCutShort: return "the dealt game's id is cut short";
    case Kind::StartBoardCutShort: return "the start board is cut short";
    case Kind::StartBoardNotAGame: return "the start board is not a game";
    case Kind::TooManyEvents: return "more than 100000 events" + at;
    case Kind::EventCutShort: return "an event is cut short" + at;
    case Kind::NumberTooLong: return "a number is too long" + at;
    case Kind::ClockOverrun: return "the game's clock runs past seven weeks" + at;
    case Kind::SeedOutOfRange: return "a seed is out of range" + at;
    case Kind::MoveCutShort: return "a move is cut short" + at;
    case Kind::MoveOffTheBoard: return "a move leaves the board" + at;
    case Kind::UnknownEvent: return "an unknown event" + at;
  }
  return {};
}

// Where and why the replay's game breaks the rules, for the uploader.
std::string WhyAgainstTheRules(const PlaybackFault& fault) {
  using Kind = PlaybackFault::Kind;
  switch (fault.kind) {
    case Kind::IllegalMove: {
      // fault.move counts from 0 and players count from 1, so the first move is told as "move 1".
      const std::string move = "move " + std::to_string(fault.move + 1) + ": ";
      switch (fault.illegal) {
        case IllegalMove::OntoItself: return move + "the ball is moved onto itself";
        case IllegalMove::NoBall: return move + "there is no ball on the starting cell";
        case IllegalMove::BlockedCell: return move + "the blocked cell cannot move";
        case IllegalMove::FixedBall: return move + "a fixed ball cannot move";
        case IllegalMove::TargetBlocked: return move + "the target is the blocked cell";
        case IllegalMove::TargetTaken: return move + "the target cell is not empty";
        case IllegalMove::NoPath: return move + "no path reaches the target";
      }
      break;
    }
    case Kind::SeedMissing: return "the game drew at random here, but the replay holds no seed for it";
    case Kind::SeedNeverDrawn: return "a seed for a draw that the game never made";
    case Kind::EndTooEarly: return "the replay ends a game that is not over";
    case Kind::PastTheEnd: return "the game is already over";
    case Kind::MoveAfterGameOver: return "a move after the game is over";
    case Kind::ArrivalWhileBallCanMove: return "the coming balls arrive without a move, but a ball can move";
    case Kind::MoveWhereBallsWereToArrive:
      return "move " + std::to_string(fault.move + 1) + ": no ball can move, the coming balls were to arrive first";
  }
  return {};
}

// One resume anywhere is enough. WhyDateIsImplausible then drops its upper bound on the claimed
// date.
bool WasContinued(const Replay& replay) {
  for (const ReplayEvent& event : replay.events)
    if (event.kind == ReplayEvent::Kind::Resume) return true;
  return false;
}

// The UTC day on which the game ended, as early as the replay allows: a
// game continued in a later run spent days between its runs that its clock
// did not count.
Day EndDay(const Replay& replay) {
  // The division drops the part of a second: a start at 86399 with a last event at 1500 ms ends at
  // 86400, which is already the next UTC day.
  const auto seconds = std::chrono::seconds(replay.startedAt + LastMilliseconds(replay) / 1000);
  return std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(seconds));
}

// The game writes the player's local date; the replay knows only UTC, and
// the two may be a day apart either way.
std::string WhyDateIsImplausible(const Replay& replay, Day claimed, Day today) {
  const Day ended = EndDay(replay);
  const auto day = std::chrono::days(1);
  // If today is the 9th, a game ended on the 10th still passes and one ended on the 11th does not.
  if (ended > today + day) return "the replay's game ends in the future";
  if (claimed < ended - day) return "the date is before the replay's game ended";
  // For a game ended on the 10th, claims from the 9th to the 11th pass. A continued game may claim
  // any later day, since EndDay is then only the earliest possible one.
  if (!WasContinued(replay) && claimed > ended + day) return "the date is after the replay's game ended";
  return {};
}

}  // namespace

ReplayCheck CheckReplay(const Upload& claimed, std::string_view bytes, Day today) {
  ReplayCheck check;
  // With no replay there is nothing to compare, so the claim is kept as it is, except that
  // Verified is cleared whatever the caller had set.
  if (bytes.empty()) {
    check.Accepted = claimed;
    check.Accepted->Verified = false;
    return check;
  }
  ReplayReadFault unreadable;
  const auto replay = ParseReplay(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &unreadable);
  if (!replay) return Refused("the replay cannot be read: " + WhyUnreadable(unreadable));
  // Compared before playback, so a replay of the wrong level is refused without the cost of
  // playing it.
  if (replay->level != claimed.Level)
    return Refused("the replay is of level " + std::to_string(replay->level) + ", not " +
                   std::to_string(claimed.Level));

  const PlaybackResult played = PlayBack(*replay);
  // Events are counted from 0 in the fault and from 1 in the message.
  if (played.fault) return Refused("the replay breaks the rules at event " + std::to_string(played.fault->event + 1) +
                                   ": " + WhyAgainstTheRules(*played.fault));
  // Playback without a fault is not enough: a recording that stops in the middle of a game breaks
  // no rule, but its score is not final.
  if (!played.ended) return Refused("the replay's game did not end");
  if (played.state.Score != claimed.Score)
    return Refused("the replay's score is " + std::to_string(played.state.Score) + ", not " +
                   std::to_string(claimed.Score));
  // Whole seconds, rounded down, so the claim may differ by rounding alone; the leeway allows for
  // that and more. 61999 ms count as 61 seconds.
  const auto seconds = static_cast<std::int32_t>(LastMilliseconds(*replay) / 1000);
  if (std::abs(seconds - claimed.PlaySeconds) > kPlayTimeLeewaySeconds)
    return Refused("the replay's game took " + std::to_string(seconds) + " seconds, not " +
                   std::to_string(claimed.PlaySeconds));
  // A claimed date that does not parse is not compared. The entry's date comes from the replay in
  // either case.
  if (const auto date = ParseIsoDate(claimed.Date)) {
    if (const std::string wrong = WhyDateIsImplausible(*replay, *date, today); !wrong.empty()) return Refused(wrong);
  }

  // Starts from the claim to keep the fields a replay cannot prove, then overwrites those it can.
  Upload entry = claimed;
  entry.Score = played.state.Score;
  entry.PlaySeconds = seconds;
  entry.Date = FormatIsoDate(EndDay(*replay));
  entry.Replay.assign(bytes);
  // A game that began from a restored position is accepted too, but its replay does not show how
  // that position was reached, so it is not marked verified.
  entry.Verified = !replay->restoredFrom;
  check.Accepted = std::move(entry);
  return check;
}

}  // namespace pomavert::server
