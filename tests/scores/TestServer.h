#pragma once

#include <QByteArray>
#include <QTcpServer>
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

  explicit TestServer(int status = 200, int answered = 1'000'000,
                      Afterwards afterwards = Afterwards::NeverAnswer);
  ~TestServer();

  std::string Address() const;  // "http://127.0.0.1:<port>"

  struct Request {
    std::string line;  // "POST /path?query HTTP/1.1"
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };
  const std::vector<Request>& Requests() const { return requests_; }

  // A port on 127.0.0.1 on which nothing listens.
  static quint16 ClosedPort();

 private:
  void Accept();
  void Read(class QTcpSocket* socket);

  int status_;
  int answered_;
  Afterwards afterwards_;
  std::map<QTcpSocket*, QByteArray> pending_;
  std::vector<Request> requests_;
  // Last, so it goes first: its sockets must not outlive what they report to.
  std::unique_ptr<QTcpServer> server_;
};

}  // namespace pomavert::test
