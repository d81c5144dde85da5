// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/GameRecording.h"

#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "scores/TopListReplays.h"

namespace pomavert {

GameRecording::GameRecording(RandomSource& source, std::filesystem::path savedGame)
    : recorder_(source), savedGame_(std::move(savedGame)) {}

std::filesystem::path GameRecording::SavedReplayPath() const {
  // Works on a copy, so savedGame_ keeps its own name: s.sav gives s.replay in the same folder.
  return std::filesystem::path(savedGame_).replace_extension(".replay");
}

std::filesystem::path GameRecording::LastGamePath() const { return savedGame_.parent_path() / "last.replay"; }

void GameRecording::NewGame(int level, Moment now) { recorder_.BeginNewGame(level, now); }

void GameRecording::RestoredGame(int level, const SavedGame& saved, Moment now) {
  const auto replay = ReadReplayFile(SavedReplayPath());
  if (replay && ReplayLeadsTo(*replay, level, saved)) {
    // The recorder counts in milliseconds, so 90 saved seconds continue the replay at 90000.
    recorder_.Continue(*replay, static_cast<std::uint32_t>(saved.seconds) * 1000u);
    return;
  }
  // An older copy's saved game, or a replay that belongs to another game.
  recorder_.BeginFromBoard(level, saved, MinusSeconds(now, saved.seconds));
}

bool GameRecording::Ended(std::uint32_t ms, std::error_code* error) {
  // The end must be recorded before the file is written, or the last game's replay would lack it.
  recorder_.Ended(ms);
  return WriteReplayFile(LastGamePath(), Recording(), error);
}

bool GameRecording::SaveWithGame(bool gameKept, std::error_code* error) {
  if (gameKept) return WriteReplayFile(SavedReplayPath(), Recording(), error);
  return RemoveFileIfExists(SavedReplayPath(), error);
}

bool GameRecording::KeepWithRecord(const TopListFiles& files, int level, const TopRecord& record,
                                   std::error_code* error) {
  const bool kept = KeepRecordReplay(files, level, record, Recording(), error);
  // The list is read from disk again, so the new record must already be in that file, or its
  // replay would count as unlisted. The clean-up runs even when keeping failed, and its outcome is
  // not returned.
  RemoveUnlistedReplays(files, ReadTopList(files.List));
  return kept;
}

void GameRecording::DealtBy(const std::string& game) { recorder_.SetDealtGame(ParseDealtGameId(game)); }

void GameRecording::NoLongerDealt() { recorder_.SetDealtGame(std::nullopt); }

std::optional<std::string> GameRecording::DealtGame() const {
  if (!Recording().dealtGame) return std::nullopt;
  return DealtGameIdText(*Recording().dealtGame);
}

int GameRecording::Count(ReplayEvent::Kind kind) const {
  int count = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const ReplayEvent& e : Recording().events) count += e.kind == kind;
  return count;
}

std::uint32_t GameRecording::LastEventMs() const {
  const auto& events = Recording().events;
  // Searches from the newest event back and passes over reseeds: a move at 4000 ms followed by two
  // reseeds gives 4000.
  for (auto it = events.rbegin(); it != events.rend(); ++it)
    if (it->kind != ReplayEvent::Kind::Reseed) return it->ms;
  return 0;
}

// Plays the whole replay through and compares the outcome with the saved game. The cheap level
// check comes first, so a replay of another level is refused without being played.
bool ReplayLeadsTo(const Replay& replay, int level, const SavedGame& saved) {
  if (replay.level != PlayableLevel(level)) return false;
  const PlaybackResult result = PlayBack(replay);
  // A replay that breaks off with a fault, has ended or shows another score is refused before its
  // 81 cells are compared.
  if (result.fault || result.ended || result.state.GameOver || result.state.Score != saved.score) return false;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 9; ++y)
      if (result.state.Board(x, y) != saved.board[SavedBoardByte(x, y)]) return false;
  return true;
}

}  // namespace pomavert
