// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/service/ReplayCheck.h"

#include <cstdint>
#include <span>

#include "game/Playback.h"
#include "game/ReplayFile.h"

namespace pomavert::server {
namespace {

ReplayCheck Refused(std::string reason) {
  ReplayCheck check;
  check.Reason = std::move(reason);
  return check;
}

// The clock of the replay's last event: when the game ended.
std::uint32_t LastMilliseconds(const Replay& replay) {
  std::uint32_t ms = 0;
  for (const ReplayEvent& event : replay.events)
    if (event.kind != ReplayEvent::Kind::Reseed) ms = event.ms;
  return ms;
}

bool WasContinued(const Replay& replay) {
  for (const ReplayEvent& event : replay.events)
    if (event.kind == ReplayEvent::Kind::Resume) return true;
  return false;
}

// The UTC day on which the game ended, as early as the replay allows: a
// game continued in a later run spent days between its runs that its clock
// did not count.
Day EndDay(const Replay& replay) {
  const auto seconds = std::chrono::seconds(replay.startedAt + LastMilliseconds(replay) / 1000);
  return std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(seconds));
}

// The game writes the player's local date; the replay knows only UTC, and
// the two may be a day apart either way.
std::string WhyDateIsImplausible(const Replay& replay, Day claimed, Day today) {
  const Day ended = EndDay(replay);
  const auto day = std::chrono::days(1);
  if (ended > today + day) return "the replay's game ends in the future";
  if (claimed < ended - day) return "the date is before the replay's game ended";
  if (!WasContinued(replay) && claimed > ended + day) return "the date is after the replay's game ended";
  return {};
}

}  // namespace

ReplayCheck CheckReplay(const Upload& claimed, std::string_view bytes, Day today) {
  ReplayCheck check;
  if (bytes.empty()) {
    check.Accepted = claimed;
    check.Accepted->Verified = false;
    return check;
  }
  std::string why;
  const auto replay = ParseReplay(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &why);
  if (!replay) return Refused("the replay cannot be read: " + why);
  if (replay->level != claimed.Level)
    return Refused("the replay is of level " + std::to_string(replay->level) + ", not " +
                   std::to_string(claimed.Level));

  const PlaybackResult played = PlayBack(*replay);
  if (played.fault) return Refused("the replay breaks the rules at event " + std::to_string(played.fault->event + 1) +
                                   ": " + played.fault->reason);
  if (!played.ended) return Refused("the replay's game did not end");
  if (played.state.Score != claimed.Score)
    return Refused("the replay's score is " + std::to_string(played.state.Score) + ", not " +
                   std::to_string(claimed.Score));
  const auto seconds = static_cast<std::int32_t>(LastMilliseconds(*replay) / 1000);
  if (std::abs(seconds - claimed.PlaySeconds) > kPlayTimeLeewaySeconds)
    return Refused("the replay's game took " + std::to_string(seconds) + " seconds, not " +
                   std::to_string(claimed.PlaySeconds));
  if (const auto date = ParseIsoDate(claimed.Date)) {
    if (const std::string wrong = WhyDateIsImplausible(*replay, *date, today); !wrong.empty()) return Refused(wrong);
  }

  Upload entry = claimed;
  entry.Score = played.state.Score;
  entry.PlaySeconds = seconds;
  entry.Date = FormatIsoDate(EndDay(*replay));
  entry.Replay.assign(bytes);
  entry.Verified = !replay->restoredFrom;
  check.Accepted = std::move(entry);
  return check;
}

}  // namespace pomavert::server
