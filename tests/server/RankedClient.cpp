// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RankedClient.h"

#include <regex>

#include "RecordedGames.h"
#include "common/PlayTime.h"
#include "game/AutoPlay.h"
#include "game/RecordedPlay.h"
#include "game/ReplayFile.h"
#include "platform/FormEncoding.h"
#include "server/storage/Dates.h"

namespace pomavert::test {
namespace {

// Plays ranked games against a running server as a client would, and reads its answers with
// regular expressions instead of a JSON parser. Each step of a player sends a request, checks the
// status, queues the seeds that came with the answer, and only then plays the same step on its own
// board and recording. That order matters: the local turn draws its random numbers from the queued
// seeds. What a field search does not find comes back as empty text, which callers turn into their
// own defaults.
std::string Field(const std::string& json, const std::string& name, const std::string& pattern) {
  std::smatch match;
  if (std::regex_search(json, match, std::regex("\"" + name + "\":(" + pattern + ")"))) return match[1];
  return {};
}

// Takes the bracketed list first and then each run of digits in it: "seeds":[12,7] gives 12 and 7.
// A missing or empty list gives no seeds.
std::vector<std::uint32_t> SeedsOf(const std::string& json) {
  std::vector<std::uint32_t> seeds;
  const std::string list = Field(json, "seeds", R"(\[[0-9,]*\])");
  const std::regex number("[0-9]+");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), number); it != std::sregex_iterator(); ++it)
    seeds.push_back(static_cast<std::uint32_t>(std::stoul(it->str())));
  return seeds;
}

// Drops the first and last character, the quotes the pattern matched. Text too short to hold both,
// such as that of a missing field, is returned as it is.
std::string Unquoted(const std::string& text) { return text.size() >= 2 ? text.substr(1, text.size() - 2) : text; }

}  // namespace

RankedReply PostRanked(int port, const std::string& what, const std::string& body, const std::string& from) {
  const std::string request = "POST /api/v1/ranked/" + what +
                              " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: application/json\r\n"
                              "Content-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body;
  const std::string raw = RawExchange(port, request, from);
  RankedReply reply;
  reply.http.status = StatusOf(raw);
  const auto headEnd = raw.find("\r\n\r\n");
  // Without the blank line that ends the headers only the status is filled in; score and next stay
  // at -1.
  if (headEnd == std::string::npos) return reply;
  const std::string head = raw.substr(0, headEnd);
  reply.http.body = raw.substr(headEnd + 4);
  std::smatch match;
  // Header names are matched in any case, and the leading line break keeps the match at the start
  // of a header line.
  if (std::regex_search(head, match, std::regex("\r\nContent-Type: ([^\r]*)", std::regex::icase)))
    reply.http.contentType = match[1];
  if (std::regex_search(head, match, std::regex("\r\nRetry-After: ([^\r]*)", std::regex::icase)))
    reply.http.retryAfter = match[1];
  ReadRankedFields(reply);
  return reply;
}

void ReadRankedFields(RankedReply& reply) {
  const std::string& json = reply.http.body;
  reply.seeds = SeedsOf(json);
  reply.over = Field(json, "over", "true|false") == "true";
  const std::string score = Field(json, "score", "[0-9]+"), next = Field(json, "next", "[0-9]+");
  // -1 marks an absent number, since 0 is a possible score.
  reply.score = score.empty() ? -1 : std::stoi(score);
  reply.next = next.empty() ? -1 : std::stoi(next);
  reply.error = Unquoted(Field(json, "error", "\"[a-z_]*\""));
  reply.reason = Unquoted(Field(json, "reason", "\"[a-z_]*\""));
  reply.game = Unquoted(Field(json, "game", "\"[0-9a-f]*\""));
}

std::string MoveBody(const std::string& game, int move, Cell from, Cell to, std::uint32_t ms) {
  return "{\"protocol\":1,\"game\":\"" + game + "\",\"move\":" + std::to_string(move) + ",\"from\":[" +
         std::to_string(CellX(from)) + "," + std::to_string(CellY(from)) + "],\"to\":[" + std::to_string(CellX(to)) +
         "," + std::to_string(CellY(to)) + "],\"ms\":" + std::to_string(ms) + "}";
}

void ServedSeeds::Reseed() {
  // With nothing waiting the previous seed is used again and the miss is counted, so the game can
  // go on and the test can check Missing() afterwards.
  if (waiting_.empty()) {
    ++missing_;
  } else {
    seed_ = waiting_.front();
    waiting_.pop_front();
  }
  SeedNumbers(numbers_, seed_);
}

RankedPlayer::RankedPlayer(std::vector<int> ports, int level, std::uint64_t pickSeed) : ports_(std::move(ports)) {
  picker_.Pin(pickSeed);
  state_.Level = static_cast<std::int16_t>(level);
}

RankedReply RankedPlayer::Send(const std::string& what, const std::string& body) {
  lastBody_ = body;
  // With ports {a, b} the requests go to a, b, a and so on, counted over starts, moves and resumes
  // alike. A transport set by the test replaces this choice altogether.
  lastReply_ = transport_ ? transport_(what, body) : PostRanked(ports_[requests_++ % ports_.size()], what, body);
  return lastReply_;
}

// Any other status leaves the seeds untouched and fills `failure`. Accepted seeds are kept twice:
// `served_` is the full history, while `seeds_` is used up by the draws.
bool RankedPlayer::Took(const RankedReply& reply, int status) {
  if (reply.http.status != status) {
    failure = std::to_string(reply.http.status) + " " + reply.http.body;
    return false;
  }
  served_.insert(served_.end(), reply.seeds.begin(), reply.seeds.end());
  seeds_.Add(reply.seeds);
  return true;
}

bool RankedPlayer::Start() {
  const RankedReply reply =
      Send("start", "{\"protocol\":1,\"level\":" + std::to_string(state_.Level) + "}");
  if (!Took(reply, 201)) return false;
  game_ = reply.game;
  // Started two hours ago, so that every move's time has passed by the upload.
  BeginRecordedGame(state_, recorder_, Now() - std::chrono::hours(2));
  // Puts the server's game id on the recording, so that the uploaded replay names the game it was
  // dealt for.
  recorder_.GoOn([&] {
    Replay replay = recorder_.Recording();
    replay.dealtGame = ParseDealtGameId(game_);
    return replay;
  }());
  return true;
}

bool RankedPlayer::PlayMove() {
  Cell from = 0, to = 0;
  if (!PickRandomMove(state_.Board, state_, picker_, from, to)) {
    failure = "no move";
    return false;
  }
  // Thinking times run 700, 731, up to 948 ms and then start over at 700, so the clock rises with
  // every move.
  ms_ += 700 + 31 * static_cast<std::uint32_t>(moves_ % 9);
  // Moves are numbered from 1 and the count goes up only once the server has accepted, so a
  // refused move leaves number, board and recording as they were.
  const RankedReply reply = Send("move", MoveBody(game_, moves_ + 1, from, to, ms_));
  if (!Took(reply, 200)) return false;
  ++moves_;
  PlayRecordedMove(state_, recorder_, from, to, ms_);
  return true;
}

bool RankedPlayer::Resume(std::uint32_t ms) {
  int resumes = 0;
  // The number of this resume comes from the recording: with none in it yet, the request says 1.
  for (const ReplayEvent& e : recorder_.Recording().events) resumes += e.kind == ReplayEvent::Kind::Resume;
  const RankedReply reply =
      Send("resume",
                 "{\"protocol\":1,\"game\":\"" + game_ + "\",\"resume\":" + std::to_string(resumes + 1) +
                     ",\"ms\":" + std::to_string(ms) + "}");
  if (!Took(reply, 200)) return false;
  ms_ = ms;
  ResumeRecordedGame(state_, recorder_, recorder_.Recording(), ms);
  return true;
}

bool RankedPlayer::PlayToTheEnd() {
  while (!state_.GameOver)
    if (!PlayMove()) return false;
  return true;
}

std::string RankedPlayer::ReplayFile(std::uint32_t endMs) const {
  Replay replay = recorder_.Recording();
  // Added to a copy, so the recorder never sees the end and the same game can be written out again
  // with another `endMs`.
  replay.events.push_back(ReplayEvent::Ended(ms_ + endMs));
  const Bytes bytes = SerializeReplay(replay);
  return std::string(bytes.begin(), bytes.end());
}

Fields RankedPlayer::UploadFields(const std::string& name) const {
  RecordedGame game;
  game.replay = recorder_.Recording();
  game.score = state_.Score;
  // The 600 ms is the default end of ReplayFile(). A last move at 12,500 ms gives 13,100 ms,
  // listed as 13 seconds.
  game.seconds = static_cast<int>((ms_ + 600) / 1000);
  return FieldsOf(game, name);
}

}  // namespace pomavert::test
