// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/ReplayWatcher.h"

#include <chrono>

#include "assets/WindowLayout.h"
#include "game/GameSetUp.h"

namespace pomavert {

// Keeps its own place in the events, apart from the watcher's next_, and skips whatever is not a
// seed. Once the seeds are used up, seed_ stays as it was and the numbers start over from that
// last seed.
void RecordedSeedSource::Reseed() {
  const auto& events = replay_.events;
  while (next_ < events.size() && events[next_].kind != ReplayEvent::Kind::Reseed) ++next_;
  if (next_ < events.size()) seed_ = events[next_++].seed;
  SeedNumbers(numbers_, seed_);
}

// The order of the members matters: seeds_ refers to replay_ and turn_ is given seeds_, so each
// must be built after the one it uses. The turn's clock stands still at the recorded start; it
// reads the member replay_, as the parameter has been moved from by then.
ReplayWatcher::ReplayWatcher(Replay replay, GameState& state, TurnView& view, TurnEvents events,
                             TurnTimers& timers)
    : replay_(std::move(replay)),
      state_(state),
      view_(view),
      timers_(timers),
      seeds_(replay_),
      turn_(state, state, view, std::move(events), timers, seeds_,
            [start = Moment{std::chrono::seconds(replay_.startedAt)}] { return start; }) {}

// Both places in the events go back to the first one, and the level is set, before BeginGame lays
// out the board, so that its draws meet the recorded seeds from the beginning. StepBack relies on
// this to start over.
void ReplayWatcher::Start() {
  seeds_.Rewind();
  next_ = 0;
  moves_ = 0;
  lastMs_ = 0;
  state_.Level = replay_.level;
  state_.PendingLevel = replay_.level;
  turn_.BeginGame(replay_.restoredFrom);
}

bool ReplayWatcher::TurnAtRest() const {
  const TurnPhase phase = turn_.Phase();
  return phase == TurnPhase::Waiting || phase == TurnPhase::Selected || phase == TurnPhase::Over;
}

bool ReplayWatcher::Finished() const {
  if (!TurnAtRest()) return false;
  // Seeds, arrivals and the end mark may be left over; only a move or a resume still needs
  // Advance.
  for (std::size_t i = next_; i < replay_.events.size(); ++i)
    if (replay_.events[i].kind == ReplayEvent::Kind::Move || replay_.events[i].kind == ReplayEvent::Kind::Resume)
      return false;
  return true;
}

// Recorded times run on through the game, so the pause is a difference: after a move at 4000, one
// at 6500 gives 2500. A time that does not increase gives 0 instead of wrapping round.
std::uint32_t ReplayWatcher::NextMoveDelay() const {
  for (std::size_t i = next_; i < replay_.events.size(); ++i)
    if (replay_.events[i].kind == ReplayEvent::Kind::Move)
      return replay_.events[i].ms > lastMs_ ? replay_.events[i].ms - lastMs_ : 0;
  return 0;
}

// The centre of the cell, in board pixels, as the player's click gave it.
void ReplayWatcher::ClickCell(Cell cell) {
  using layout::kCellSize;
  // Cells count from 1, so column 3 gives two whole cells and a half.
  turn_.BoardClick(MouseButton::Left, kCellSize * (CellX(cell) - 1) + kCellSize / 2,
                   kCellSize * (CellY(cell) - 1) + kCellSize / 2);
}

// An event is passed before it is acted on, so none is played twice. A resume also ends the call
// with true, but does not count in moves_.
bool ReplayWatcher::Advance() {
  if (!TurnAtRest()) return false;
  const auto& events = replay_.events;
  while (next_ < events.size()) {
    const ReplayEvent& e = events[next_++];
    switch (e.kind) {
      case ReplayEvent::Kind::Reseed:  // taken by the turn's draws
      case ReplayEvent::Kind::Arrival:  // the turn brings them itself
      case ReplayEvent::Kind::End:
        break;
      case ReplayEvent::Kind::Resume:
        // The game was continued in a later run, which drew its coming three anew.
        FinishSetUp(state_, seeds_);
        view_.DrawNextBalls();
        turn_.ComeToRest();
        return true;
      case ReplayEvent::Kind::Move:
        lastMs_ = e.ms;
        // The first click picks up the ball, the second sends it to its goal.
        ClickCell(e.from);
        ClickCell(e.to);
        ++moves_;
        return true;
    }
  }
  return false;
}

bool ReplayWatcher::PlayNow() {
  // Advance refuses while a turn is under way, so a turn still being animated is finished first.
  // The one started here is finished too, which leaves the board at rest for the next call.
  turn_.FinishTurnNow();
  if (!Advance()) return false;
  turn_.FinishTurnNow();
  return true;
}

void ReplayWatcher::PlayToEnd() {
  while (PlayNow()) {
  }
}

void ReplayWatcher::StepBack() {
  // No move is undone: the game is laid out anew and played up to one move less, so after 5 moves
  // 4 are replayed. The target is taken before Start sets moves_ to 0, and the timers stop first
  // so that none left from the dropped turn fires into the new one.
  const int target = moves_ > 0 ? moves_ - 1 : 0;
  timers_.StopAll();
  Start();
  while (moves_ < target && PlayNow()) {
  }
}

}  // namespace pomavert

namespace pomavert {

std::optional<Replay> ReadWatchableReplay(const std::filesystem::path& path, UnwatchableReplay* fault) {
  ReplayReadFault unreadable;
  std::optional<Replay> replay = ReadReplayFile(path, &unreadable);
  if (!replay) {
    if (fault) *fault = unreadable;
    return std::nullopt;
  }
  // A file that reads well may still hold moves the rules refuse, so it is played through here, as
  // ReplayWatcher requires. `fault` may be null, and is written only on failure.
  PlaybackResult played = PlayBack(*replay);
  if (!played.fault) return replay;
  if (fault) *fault = *played.fault;
  return std::nullopt;
}

}  // namespace pomavert
