// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pomavert::test {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Reply {
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string retryAfter;
  std::string contentType;
  Fields headers;  // every header of the answer, names as sent

  // The value of the answer's header of that name (any case); empty when absent.
  std::string Header(const std::string& name) const;
};

// One request on a new connection to 127.0.0.1:port, with these headers.
Reply Get(int port, const std::string& target, const Fields& headers = {});
Reply Post(int port, const std::string& target);  // no body, Content-Length: 0

// Sends the bytes as they are and returns the server's first answer (or
// whatever came within `patience`). Any 127.x.y.z is this machine: `from`
// lets a test be a second client with an address of its own.
std::string RawExchange(int port, const std::string& request, const std::string& from = "127.0.0.1",
                        int patienceMs = 10'000);

// A connection to 127.0.0.1:port from the address `from`; -1 when refused.
int OpenConnection(int port, const std::string& from = "127.0.0.1");

// True when the server has closed the connection (or reset it) within
// `patienceMs`, having sent nothing.
bool ClosedByServer(int socket, int patienceMs);

// The status of "HTTP/1.1 200 OK\r\n...", 0 when there is none.
int StatusOf(const std::string& rawAnswer);

// The fields, already form-encoded, joined into "/pomavert/upload.asp?...".
std::string UploadTarget(const Fields& fields);

// The six fields of an upload as the game sends them, form-encoded.
Fields GameFields(const std::string& name = "Ann", int score = 100, int level = 1);

}  // namespace pomavert::test
