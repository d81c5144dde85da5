// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/RankedClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cmath>
#include <optional>

#include "scores/UploadAddress.h"

namespace pomavert {
namespace {

// Builds the JSON bodies of ranked play's three requests, posts them through a RankedTransport and
// turns each reply into a RankedAnswer. Start, Move and Resume hand Post a body and a reader. The
// reader checks the HTTP status, then the protocol number, then the dealing fields, then that the
// answer matches what was asked; the first check that fails ends the reading with its reason. A
// request that cannot be sent at all fails through the event loop too, so callers see one order of
// events.
constexpr int kMaxScore = 32767;

RankedAnswer Failed(std::string why) {
  RankedAnswer answer;
  answer.failure = std::move(why);
  return answer;
}

// Upper-case digits are refused, so one game has one spelling and ReadDealAnswer can compare ids
// as plain text.
bool IsGameId(const QString& text) {
  if (text.size() != 32) return false;
  for (QChar c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// A JSON number that is a whole number within [low, high].
bool WholeIn(const QJsonValue& value, double low, double high, double* out) {
  // A number sent as text, such as "5", is refused here. A missing field fails too, since its
  // value is undefined and not a number.
  if (!value.isDouble()) return false;
  const double v = value.toDouble();
  // 3.5 fails because its floor is 3. The range is tested before callers cast the value, so their
  // casts cannot overflow; on failure `out` keeps its old value.
  if (!std::isfinite(v) || v != std::floor(v) || v < low || v > high) return false;
  *out = v;
  return true;
}

// `why` is written only on failure. The protocol number is checked before any other field is read,
// as another protocol may give the same names other meanings.
std::optional<QJsonObject> ProtocolObject(std::string_view body, std::string* why) {
  QJsonParseError error{};
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray(body.data(), static_cast<qsizetype>(body.size())), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) {
    *why = "the answer is not a JSON object";
    return std::nullopt;
  }
  const QJsonObject object = doc.object();
  double protocol = 0;
  if (!WholeIn(object.value("protocol"), 0, 1e9, &protocol) || protocol != kRankedProtocol) {
    *why = "the answer is not of protocol 1";
    return std::nullopt;
  }
  return object;
}

// An answer with another status than the one expected: the server's error
// code when it gave one.
RankedAnswer RefusalAnswer(int status, std::string_view body) {
  // The parser's own reason is dropped here, as the status tells more. A 502 with an HTML page as
  // its body becomes "HTTP 502: no error code".
  std::string why;
  const auto object = ProtocolObject(body, &why);
  std::string code = object ? object->value("error").toString().toStdString() : std::string();
  if (code.empty()) code = "no error code";
  return Failed("HTTP " + std::to_string(status) + ": " + code);
}

// The fields every dealing answer has: game, next, seeds, over, score.
RankedAnswer ReadDealing(const QJsonObject& object) {
  // `ok` stays false until the last field has passed. Each early return makes a fresh failed
  // answer, so fields already read do not leak out with it.
  RankedAnswer answer;
  const QString game = object.value("game").toString();
  if (!IsGameId(game)) return Failed("the answer names no game");
  answer.game = game.toStdString();
  double next = 0, score = 0;
  if (!WholeIn(object.value("next"), 1, 1e9, &next)) return Failed("the answer has no next move");
  answer.next = static_cast<int>(next);
  if (!object.value("over").isBool()) return Failed("the answer does not say whether the game is over");
  answer.over = object.value("over").toBool();
  if (!WholeIn(object.value("score"), 0, kMaxScore, &score)) return Failed("the answer has no score");
  answer.score = static_cast<int>(score);
  const QJsonValue seeds = object.value("seeds");
  // The length is checked before the loop, so an overlong list is refused whole: 128 seeds pass,
  // 129 do not. An empty list is accepted.
  if (!seeds.isArray() || static_cast<std::size_t>(seeds.toArray().size()) > kMaxDealtSeeds)
    return Failed("the answer has no list of seeds");
  for (const QJsonValue& value : seeds.toArray()) {
    double seed = 0;
    // The upper bound is the largest 32-bit value, which a double holds exactly, so the cast below
    // loses nothing.
    if (!WholeIn(value, 0, 4294967295.0, &seed)) return Failed("a seed is not a 32-bit number");
    answer.seeds.push_back(static_cast<std::uint32_t>(seed));
  }
  answer.ok = true;
  return answer;
}

std::string Compact(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// A cell travels as [x, y], in that order.
QJsonArray CellArray(Cell n) { return QJsonArray{CellX(n), CellY(n)}; }

}  // namespace

RankedAnswer ReadStartAnswer(int status, std::string_view body, int level) {
  // A start must be answered with 201; even a 200 is read as a refusal.
  if (status != 201) return RefusalAnswer(status, body);
  std::string why;
  const auto object = ProtocolObject(body, &why);
  if (!object) return Failed(why);
  RankedAnswer answer = ReadDealing(*object);
  if (!answer.ok) return answer;
  double shown = 0;
  if (!WholeIn(object->value("level"), 1, 5, &shown) || shown != level)
    return Failed("the answer is for another level");
  // A new game expects move 1, is not over and has no points. Anything else would be a game
  // already under way.
  if (answer.next != 1 || answer.over || answer.score != 0) return Failed("the answer is not a new game");
  return answer;
}

RankedAnswer ReadDealAnswer(int status, std::string_view body, std::string_view game, std::string_view counter,
                            int number) {
  if (status != 200) return RefusalAnswer(status, body);
  std::string why;
  const auto object = ProtocolObject(body, &why);
  if (!object) return Failed(why);
  RankedAnswer answer = ReadDealing(*object);
  if (!answer.ok) return answer;
  if (answer.game != game) return Failed("the answer is for another game");
  double shown = 0;
  // `counter` is also the name of the JSON field in which the server repeats the number, "move" or
  // "resume", so one reader serves both requests.
  const QString key = QString::fromUtf8(counter.data(), static_cast<qsizetype>(counter.size()));
  if (!WholeIn(object->value(key), 0, 1e9, &shown) || shown != number)
    return Failed("the answer is for another " + std::string(counter));
  // The answer to move 7 must expect move 8. A resume has no such tie, because its number does not
  // count moves.
  if (counter == "move" && answer.next != number + 1) return Failed("the answer expects another move next");
  return answer;
}

std::string StartBody(int level) { return Compact({{"protocol", kRankedProtocol}, {"level", level}}); }

std::string MoveBody(std::string_view game, int number, Cell from, Cell to, std::uint32_t ms) {
  // An int would turn times above 2147483647 ms negative; qint64 holds the whole unsigned 32-bit
  // range.
  return Compact({{"protocol", kRankedProtocol},
                  {"game", QString::fromUtf8(game.data(), static_cast<qsizetype>(game.size()))},
                  {"move", number},
                  {"from", CellArray(from)},
                  {"to", CellArray(to)},
                  {"ms", static_cast<qint64>(ms)}});
}

std::string ResumeBody(std::string_view game, int number, std::uint32_t ms) {
  return Compact({{"protocol", kRankedProtocol},
                  {"game", QString::fromUtf8(game.data(), static_cast<qsizetype>(game.size()))},
                  {"resume", number},
                  {"ms", static_cast<qint64>(ms)}});
}

RankedClient::RankedClient(std::unique_ptr<RankedTransport> transport, std::string_view scoreServer,
                           std::chrono::milliseconds limit)
    : transport_(std::move(transport)), server_(CheckedScoreServer(scoreServer)), limit_(limit) {}

void RankedClient::Start(int level, Done done) {
  Post("/api/v1/ranked/start", StartBody(level), false,
       [level](int status, std::string_view body) { return ReadStartAnswer(status, body, level); }, std::move(done));
}

void RankedClient::Move(const std::string& game, int number, Cell from, Cell to, std::uint32_t ms, Done done) {
  // The reader runs after this call has returned, so it captures its own copy of `game` instead of
  // the caller's reference.
  Post("/api/v1/ranked/move", MoveBody(game, number, from, to, ms), true,
       [game, number](int status, std::string_view body) {
         return ReadDealAnswer(status, body, game, "move", number);
       },
       std::move(done));
}

void RankedClient::Resume(const std::string& game, int number, std::uint32_t ms, Done done) {
  Post("/api/v1/ranked/resume", ResumeBody(game, number, ms), true,
       [game, number](int status, std::string_view body) {
         return ReadDealAnswer(status, body, game, "resume", number);
       },
       std::move(done));
}

void RankedClient::Post(std::string_view path, std::string body, bool retryLost, Reader read, Done done) {
  // An empty `server_` stands for an address that CheckedScoreServer did not accept. It is tested
  // before the transport, so its reason is the one reported when both are unusable.
  if (server_.empty()) return FailLater("no usable score server", std::move(done));
  if (!transport_) return FailLater("no network", std::move(done));
  const std::string address = server_ + std::string(path);
  // `read` and `done` are captured by copy, as `finish` outlives this call and is itself copied
  // into the first callback for a possible second try.
  auto finish = [read, done](const PostReply& reply) {
    done(reply.answered ? read(reply.status, reply.body) : Failed(reply.failure));
  };
  // Capturing `this` relies on the transport's rule that it drops open requests when destroyed:
  // the client owns it, so no callback outlives the client.
  transport_->Post(address, body, limit_,
                   [this, address, body, retryLost, finish](PostReply reply) {
                     // Any HTTP status counts as an answer, so a 500 is not retried. The second
                     // try gets `finish` directly, which makes its loss final, and has a full
                     // limit of its own: with 3000 ms, `done` may come after about 6000 ms.
                     if (reply.answered || !retryLost) return finish(reply);
                     transport_->Post(address, body, limit_, finish);
                   });
}

void RankedClient::FailLater(std::string why, Done done) {
  // A zero timer fires once control is back in the event loop. If `context_` is destroyed first,
  // `done` is not called.
  QTimer::singleShot(0, &context_, [why = std::move(why), done = std::move(done)] { done(Failed(why)); });
}

}  // namespace pomavert
