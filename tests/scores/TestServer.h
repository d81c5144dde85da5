// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pomavert::test {

// A minimal HTTP server on 127.0.0.1 for the upload tests. It records every
// request it receives, answers the first `answered` of them with the given
// status, and treats the later ones as told: never answer, or drop the
// connection without a word.
class TestServer {
 public:
  enum class Afterwards { NeverAnswer, CloseConnection };
  // How an answered request is answered: a whole reply; the status line and
  // headers, then the connection dropped half way through the body; half a
  // status line, then dropped; bytes that are not HTTP at all.
  enum class Reply { Whole, CutInTheBody, CutInTheStatusLine, Garbage };

  explicit TestServer(int status = 200, int answered = 1'000'000,
                      Afterwards afterwards = Afterwards::NeverAnswer);
  ~TestServer();

  std::string Address() const;  // "http://127.0.0.1:<port>"
  // Answers every answered request this way, after waiting `delay`.
  void SetReply(Reply reply, int delayMs = 0) {
    reply_ = reply;
    delayMs_ = delayMs;
  }

  struct Request {
    std::string line;  // "POST /path?query HTTP/1.1"
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };
  const std::vector<Request>& Requests() const { return requests_; }
  // Connections accepted, whether or not a request came over them.
  int Connections() const { return connections_; }

  // The status and extra header lines ("Name: value\r\n" each) of the
  // answer to a request, chosen per request instead of the fixed status.
  struct Answer {
    int status = 200;
    std::string headers;
  };
  void AnswerWith(std::function<Answer(const Request&)> choose) { choose_ = std::move(choose); }

  // A port on 127.0.0.1 on which nothing listens.
  static quint16 ClosedPort();

 private:
  void Accept();
  void Read(class QTcpSocket* socket);
  void Respond(class QTcpSocket* socket, const Answer& answer);

  int status_;
  int answered_;
  Afterwards afterwards_;
  Reply reply_ = Reply::Whole;
  int delayMs_ = 0;
  std::map<QTcpSocket*, QByteArray> pending_;
  std::vector<Request> requests_;
  std::function<Answer(const Request&)> choose_;
  int connections_ = 0;
  // Last, so it goes first: its sockets must not outlive what they report to.
  std::unique_ptr<QTcpServer> server_;
};

}  // namespace pomavert::test
