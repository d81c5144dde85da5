// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Http.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/FormEncoding.h"

namespace pomavert::test {
namespace {

// Lets tests talk to a server on this machine in two ways. Get and Post go through httplib and
// turn its result into a Reply; RawExchange sends bytes untouched over a plain socket, from a
// loopback address of the caller's choice, and returns the raw answer for StatusOf to read.
// GameFields and UploadTarget build the upload requests that either way can send.
Reply FromResult(const httplib::Result& result) {
  Reply reply;
  // Without an answer the reply keeps its status of 0, which no real answer has.
  if (!result) return reply;
  reply.status = result->status;
  reply.body = result->body;
  reply.retryAfter = result->get_header_value("Retry-After");
  reply.contentType = result->get_header_value("Content-Type");
  for (const auto& [name, value] : result->headers) reply.headers.push_back({name, value});
  return reply;
}

httplib::Client Client(int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(10);
  client.set_read_timeout(10);
  client.set_url_encode(false);  // targets are sent exactly as written
  return client;
}

// True once the head and the Content-Length bytes of the body are in.
bool WholeAnswer(const std::string& answer) {
  const auto headEnd = answer.find("\r\n\r\n");
  if (headEnd == std::string::npos) return false;
  const std::string head = answer.substr(0, headEnd);
  const auto length = head.find("Content-Length: ");
  // The 16 is the length of "Content-Length: ". An answer without that header counts as whole once
  // its head is in.
  const std::size_t bodyBytes = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
  // The 4 bytes are the blank line after the head: a head of 100 bytes and a body of 20 need 124.
  return answer.size() >= headEnd + 4 + bodyBytes;
}

}  // namespace

Reply Get(int port, const std::string& target, const Fields& headers) {
  httplib::Headers sent;
  for (const auto& [name, value] : headers) sent.emplace(name, value);
  return FromResult(Client(port).Get(target, sent));
}

std::string Reply::Header(const std::string& name) const {
  for (const auto& [candidate, value] : headers)
    if (strcasecmp(candidate.c_str(), name.c_str()) == 0) return value;
  return {};
}

Reply Post(int port, const std::string& target) { return FromResult(Client(port).Post(target, "", "")); }

int OpenConnection(int port, const std::string& from) {
  const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in local{};
  // The port stays 0, so the system picks a free one and only the address is fixed.
  local.sin_family = AF_INET;
  ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(sock);
    return -1;
  }
  return sock;
}

bool ClosedByServer(int socket, int patienceMs) {
  pollfd wait{socket, POLLIN, 0};
  // poll also wakes for a close or a reset. The read then tells them apart from data: 0 is a
  // close, -1 a reset, and 1 means the server sent something. The socket stays the caller's to
  // close.
  if (::poll(&wait, 1, patienceMs) <= 0) return false;
  char byte = 0;
  return ::recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
}

std::string RawExchange(int port, const std::string& request, const std::string& from, int patienceMs) {
  const int sock = OpenConnection(port, from);
  std::string answer;
  if (sock >= 0 && ::send(sock, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
    pollfd wait{sock, POLLIN, 0};
    char buffer[4096];
    // The patience covers each wait for more bytes, not the whole exchange, so an answer that
    // trickles in may take longer.
    while (::poll(&wait, 1, patienceMs) > 0) {
      const ssize_t got = ::recv(sock, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      answer.append(buffer, static_cast<std::size_t>(got));
      // A server that keeps the connection open sends no end of stream; without this check each
      // such answer would cost the full patience.
      if (WholeAnswer(answer)) break;
    }
  }
  if (sock >= 0) ::close(sock);
  return answer;
}

int StatusOf(const std::string& rawAnswer) {
  // "HTTP/1.1 200" is 12 characters long, with the status at positions 9 to 11.
  if (rawAnswer.size() < 12 || !rawAnswer.starts_with("HTTP/1.")) return 0;
  return std::atoi(rawAnswer.substr(9, 3).c_str());
}

std::string UploadTarget(const Fields& fields) {
  std::string target = "/pomavert/upload.asp";
  for (std::size_t i = 0; i < fields.size(); ++i)
    target += (i ? "&" : "?") + fields[i].first + "=" + fields[i].second;
  return target;
}

Fields GameFields(const std::string& name, int score, int level) {
  // The address stays last because the admin tests replace the last field to change it.
  return {{"level", std::to_string(level)}, {"playername", FormEncode(name)},
          {"upscore", std::to_string(score)}, {"update", "2026-01-02"},
          {"uptime", "0h15m0s"},             {"address", FormEncode("player@example.org")}};
}

}  // namespace pomavert::test
