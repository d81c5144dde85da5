// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>

namespace pomavert::test {
namespace {

// Header names are case-insensitive in HTTP, so they are stored in one form for lookup. Only A to
// Z change: H is 72 and becomes 104, which is h.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Port 0 lets the system choose a free port, so servers can run side by side; Address() reports
// the one chosen.
TestServer::TestServer(int status, int answered, Afterwards afterwards)
    : status_(status), answered_(answered), afterwards_(afterwards), server_(std::make_unique<QTcpServer>()) {
  // Connections from anywhere but this machine are never accepted.
  if (!server_->listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("test server cannot listen");
  QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] { Accept(); });
}

// The sockets are children of the server and die with it. Cutting their signals first keeps the
// handlers from running on this object while it is being torn down.
TestServer::~TestServer() {
  server_->close();
  for (QTcpSocket* socket : server_->findChildren<QTcpSocket*>()) QObject::disconnect(socket, nullptr, nullptr, nullptr);
}

std::string TestServer::Address() const { return "http://127.0.0.1:" + std::to_string(server_->serverPort()); }

quint16 TestServer::ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

void TestServer::Accept() {
  // One signal may stand for several waiting connections, so all of them are taken.
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    ++connections_;
    pending_[socket];
    QObject::connect(socket, &QTcpSocket::readyRead, server_.get(), [this, socket] { Read(socket); });
    QObject::connect(socket, &QTcpSocket::disconnected, server_.get(), [this, socket] { pending_.erase(socket); });
  }
}

// TCP may deliver a request in pieces, so the bytes gather in the socket's buffer, and each call
// starts over from its beginning until the headers and then the whole body are there.
void TestServer::Read(QTcpSocket* socket) {
  QByteArray& buffer = pending_[socket];
  buffer += socket->readAll();
  const auto headEnd = buffer.indexOf("\r\n\r\n");
  if (headEnd < 0) return;

  Request request;
  const auto lines = buffer.left(headEnd).split('\n');
  request.line = lines.front().trimmed().toStdString();
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const std::string line = lines[i].trimmed().toStdString();
    const auto colon = line.find(':');
    if (colon != std::string::npos) request.headers[Lower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
  }
  const auto length = request.headers.count("content-length") ? std::stoul(request.headers["content-length"]) : 0;
  // The 4 is the blank line that ends the headers. With headEnd at 100 and a body of 10 bytes, the
  // request is complete once 114 bytes have arrived.
  if (static_cast<std::size_t>(buffer.size() - headEnd - 4) < length) return;
  request.body = buffer.mid(headEnd + 4, static_cast<qsizetype>(length)).toStdString();
  buffer.clear();
  requests_.push_back(request);

  // The current request is already counted: with answered_ at 2, the second is still answered and
  // the third is not. Under NeverAnswer neither branch runs, and the connection stays open.
  if (static_cast<int>(requests_.size()) <= answered_) {
    const Answer answer = choose_ ? choose_(request) : Answer{status_, {}};
    // The socket is the timer's context, so a delayed answer is dropped if the socket is destroyed
    // before then.
    if (delayMs_ > 0)
      QTimer::singleShot(delayMs_, socket, [this, socket, answer] { Respond(socket, answer); });
    else
      Respond(socket, answer);
  } else if (afterwards_ == Afterwards::CloseConnection) {
    // Aborting emits disconnected, which erases this socket's entry in pending_, so buffer must
    // not be used after this.
    socket->abort();
  }
}

void TestServer::Respond(QTcpSocket* socket, const Answer& answer) {
  const QByteArray status = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n" +
                            QByteArray::fromStdString(answer.headers);
  switch (reply_) {
    case Reply::Whole:
      socket->write(status + "Content-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
      socket->disconnectFromHost();
      return;
    case Reply::CutInTheBody:
      // Promises 100 bytes but sends 4, so a client that trusts the length sees the body break
      // off.
      socket->write(status + "Content-Type: text/plain\r\nContent-Length: 100\r\n\r\nhalf");
      break;
    case Reply::CutInTheStatusLine:
      // Seven characters are "HTTP/1.", which ends before the status code.
      socket->write(status.left(7));
      break;
    case Reply::Garbage:
      socket->write("\x01\xfe garbage, not a reply at all\r\n\r\n\x00\x00");
      break;
  }
  socket->flush();
  socket->disconnectFromHost();
}

}  // namespace pomavert::test
