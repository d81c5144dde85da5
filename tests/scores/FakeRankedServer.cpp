// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeRankedServer.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "game/AutoPlay.h"
#include "game/GameSetUp.h"
#include "game/Playback.h"
#include "game/Turn.h"

namespace pomavert::test {
namespace {

// Deals the seeds the rules ask for: the k-th seed of game g follows from g and k.
class Dealer final : public RandomSource {
 public:
  // One Dealer lives for one request and holds the game by reference. now_ collects the seeds of
  // this request for its answer, while the game keeps the full list and the running count.
  Dealer(FakeRankedServer::Game& game, int number) : game_(game), number_(number) {}
  // The game number fills the upper 32 bits and the count the lower: game 2 with 3 seeds dealt
  // mixes 0x0000000200000003. The count lives in the game, so the series goes on across requests,
  // and a rerun with the same games and moves deals the same seeds.
  void Reseed() override {
    SeededNumbers mix;
    mix.Seed((static_cast<std::uint64_t>(number_) << 32) | game_.dealt++);
    seed_ = static_cast<std::uint32_t>(mix.NextBits() >> 32);
    game_.seeds.push_back(seed_);
    now_.push_back(seed_);
    SeedNumbers(numbers_, seed_);
  }
  double Next() override { return numbers_.NextUnit(); }
  std::uint32_t LastSeed() const override { return seed_; }
  QJsonArray Dealt() const {
    QJsonArray out;
    // Widened to a signed 64-bit number so that seeds above 2147483647 stay positive in the JSON.
    for (std::uint32_t s : now_) out.append(static_cast<qint64>(s));
    return out;
  }

 private:
  FakeRankedServer::Game& game_;
  int number_;
  SeededNumbers numbers_;
  std::uint32_t seed_ = 0;
  std::vector<std::uint32_t> now_;
};

std::string Json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString(); }

std::string Error(const char* code) { return Json({{"protocol", 1}, {"error", code}, {"message", "Refused."}}); }

// The part that start, move and resume answers share. It copies the state as it is now, so it must
// be called after the request has been played, or seeds, score and the over flag would be out of
// date.
QJsonObject Dealing(const std::string& id, const FakeRankedServer::Game& game, const Dealer& dealer) {
  return {{"protocol", 1},
          {"game", QString::fromStdString(id)},
          {"next", game.next},
          {"seeds", dealer.Dealt()},
          {"over", game.state.GameOver},
          {"score", static_cast<int>(game.state.Score)}};
}

// Anything but an array of two, a missing value included, becomes cell 0. PlayMove passes that on
// to the legality check like any other cell.
Cell CellOf(const QJsonValue& value) {
  const QJsonArray xy = value.toArray();
  if (xy.size() != 2) return 0;
  return MakeCell(xy[0].toInt(), xy[1].toInt());
}

}  // namespace

FakeRankedServer::FakeRankedServer() : server_(std::make_unique<QTcpServer>()) {
  // Port 0 lets the system choose a free one, which Address() reads back, so several servers can
  // run side by side.
  if (!server_->listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("ranked test server cannot listen");
  QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] { Accept(); });
}

FakeRankedServer::~FakeRankedServer() { Stop(); }

void FakeRankedServer::Stop() {
  server_->close();
  for (QTcpSocket* socket : server_->findChildren<QTcpSocket*>()) {
    // Disconnected first because abort() emits disconnected, whose handler would change pending_
    // and schedule the socket's deletion in the middle of this loop. The buffers are dropped
    // together at the end.
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    socket->abort();
  }
  pending_.clear();
}

std::string FakeRankedServer::Address() const { return "http://127.0.0.1:" + std::to_string(server_->serverPort()); }

// Bodies come in order of arrival, with repeats, and include requests that got no answer while the
// server was silent.
std::vector<std::string> FakeRankedServer::BodiesTo(const std::string& path) const {
  std::vector<std::string> out;
  for (const auto& r : requests_)
    if (r.path == path) out.push_back(r.body);
  return out;
}

void FakeRankedServer::Accept() {
  // One signal can stand for several waiting connections, so the loop takes them until none is
  // left.
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    QObject::connect(socket, &QTcpSocket::readyRead, server_.get(), [this, socket] { Read(socket); });
    QObject::connect(socket, &QTcpSocket::disconnected, server_.get(), [this, socket] {
      pending_.erase(socket);
      socket->deleteLater();
    });
  }
}

// A request may arrive in pieces, and one piece may hold several requests. The bytes collect in a
// buffer per socket; both early returns leave an unfinished request there for the next readyRead,
// and the loop goes round for each complete one.
void FakeRankedServer::Read(QTcpSocket* socket) {
  QByteArray& buffer = pending_[socket];
  buffer += socket->readAll();
  for (;;) {
    const auto headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) return;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> words = lines.front().trimmed().split(' ');
    qsizetype length = 0;
    for (const QByteArray& line : lines) {
      // 15 is the length of "content-length:". The name is compared in lower case because header
      // names may be written either way. Without this header the body counts as empty.
      if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
    }
    if (buffer.size() - headEnd - 4 < length) return;
    Request request{words.size() > 1 ? words[1].toStdString() : std::string(),
                    buffer.mid(headEnd + 4, length).toStdString()};
    buffer.remove(0, headEnd + 4 + length);
    // Recorded before the silent check, so a test can see what was sent even when no reply goes
    // out.
    requests_.push_back(request);
    if (silent_) continue;
    const Reply reply = Answer(request);
    const QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) +
                             " Status\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
                             QByteArray::number(static_cast<qsizetype>(reply.body.size())) + "\r\n\r\n" +
                             QByteArray::fromStdString(reply.body);
    const bool start = request.path == "/api/v1/ranked/start";
    // The game is already set up at this point and just the writing of the reply waits. The socket
    // is the timer's context, so nothing is written if it is destroyed in the meantime.
    if (start && startDelayMs_ > 0)
      QTimer::singleShot(startDelayMs_, socket, [socket, bytes] { socket->write(bytes); });
    else
      socket->write(bytes);
  }
}

FakeRankedServer::Reply FakeRankedServer::Answer(const Request& request) {
  const QByteArray body = QByteArray::fromStdString(request.body);
  if (request.path == "/api/v1/ranked/start") return StartGame(body);
  // A preset answer goes out before PlayMove is reached, so the game does not advance and nothing
  // is remembered for a repeat.
  if (request.path == "/api/v1/ranked/move" && !moveAnswer_.empty()) return {200, moveAnswer_};
  if (request.path == "/api/v1/ranked/move") return PlayMove(body, request.body);
  if (request.path == "/api/v1/ranked/resume") return ResumeGame(body, request.body);
  return {404, Error("not_found")};
}

FakeRankedServer::Reply FakeRankedServer::StartGame(const QByteArray& body) {
  const QJsonObject in = QJsonDocument::fromJson(body).object();
  const int level = in.value("level").toInt();
  if (in.value("protocol").toInt() != 1 || level < 1 || level > 5) return {400, Error("bad_request")};
  // 32 hexadecimal digits and the closing zero. Game 10 gets an id ending in 0a, from which
  // PlayMove and ResumeGame work the number back out.
  char id[33];
  std::snprintf(id, sizeof id, "%032x", ++started_);
  Game& game = games_[id];
  Dealer dealer(game, started_);
  game.state.Level = static_cast<std::int16_t>(level);
  SetUpNewGame(game.state, dealer, Moment{});
  FinishSetUp(game.state, dealer);
  PlayArrivalsWithoutMove(game.state, dealer);
  QJsonObject out = Dealing(id, game, dealer);
  out.insert("level", level);
  return {201, Json(out)};
}

// The game a move or a resume goes on with, or what is answered instead:
// no such game, the same request's answer again, a game over.
std::variant<FakeRankedServer::Game*, FakeRankedServer::Reply> FakeRankedServer::GameToPlay(const std::string& id,
                                                                                             const std::string& raw) {
  const auto found = games_.find(id);
  if (found == games_.end()) return Reply{404, Error("no_such_game")};
  Game& game = found->second;
  // Looked up by the exact text of the body, and before the game-over check: repeating the move
  // that ended the game must bring its answer again, not a 409.
  if (const auto again = game.answered.find(raw); again != game.answered.end()) return Reply{200, again->second};
  if (game.state.GameOver) return Reply{409, Error("game_over")};
  return &game;
}

FakeRankedServer::Reply FakeRankedServer::PlayMove(const QByteArray& body, const std::string& raw) {
  const QJsonObject in = QJsonDocument::fromJson(body).object();
  const std::string id = in.value("game").toString().toStdString();
  auto playable = GameToPlay(id, raw);
  if (auto* early = std::get_if<Reply>(&playable)) return *early;
  Game& game = *std::get<Game*>(playable);
  // A missing number reads as 0. An old or skipped number is refused before the board is touched.
  if (in.value("move").toInt() != game.next) return {409, Error("move_out_of_turn")};
  const Cell from = CellOf(in.value("from")), to = CellOf(in.value("to"));
  if (WhyMoveIsIllegal(game.state.Board, game.state, from, to)) return {400, Error("illegal_move")};
  // The same number as in StartGame, so the seeds carry on from the game's count instead of
  // starting over.
  Dealer dealer(game, std::stoi(id, nullptr, 16));
  PlayTurn(game.state, dealer, from, to);
  PlayArrivalsWithoutMove(game.state, dealer);
  QJsonObject out = Dealing(id, game, dealer);
  out.insert("move", game.next);
  // Replaces the value Dealing put in before the count went up. With next at 4 the answer says
  // move 4 and next 5.
  out.insert("next", ++game.next);
  // The answer is stored under the request's text as it is returned, so a client that lost the
  // reply can ask again without the turn being played twice.
  return {200, game.answered[raw] = Json(out)};
}

FakeRankedServer::Reply FakeRankedServer::ResumeGame(const QByteArray& body, const std::string& raw) {
  const QJsonObject in = QJsonDocument::fromJson(body).object();
  const std::string id = in.value("game").toString().toStdString();
  auto playable = GameToPlay(id, raw);
  if (auto* early = std::get_if<Reply>(&playable)) return *early;
  Game& game = *std::get<Game*>(playable);
  // Resumes are numbered from 1, apart from the moves. A repeat of the last one does not get here,
  // since GameToPlay has already answered it.
  if (in.value("resume").toInt() != game.resumes + 1) return {409, Error("resume_out_of_turn")};
  ++game.resumes;
  Dealer dealer(game, std::stoi(id, nullptr, 16));
  FinishSetUp(game.state, dealer);
  PlayArrivalsWithoutMove(game.state, dealer);
  QJsonObject out = Dealing(id, game, dealer);
  // The move number is left alone, so next still names the move that was due before the resume.
  out.insert("resume", game.resumes);
  return {200, game.answered[raw] = Json(out)};
}

}  // namespace pomavert::test
