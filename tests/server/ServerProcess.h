// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace pomavert::test {

// A pomavert-scores process listening on 127.0.0.1 at a port it picked
// itself. Its standard output (the access log) goes to a file.
class ServerProcess {
 public:
  // Starts the server on the database and waits until it listens. Throws
  // when it does not.
  ServerProcess(const std::string& database, const std::filesystem::path& logFile,
                std::vector<std::string> extraArguments = {"--uploads-per-minute", "0"});
  ~ServerProcess();  // SIGKILL, unless it has ended already
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return port_; }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // The files (connections among them) the process has open now.
  int OpenFiles() const;

  // Sends the signal and waits for the process to end. Returns its exit
  // status, or 128 + the signal that ended it.
  int Stop(int signal);

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// The access log in `logFile` once it holds `lines` lines, or as it stands
// after five seconds: the server writes its log from a thread of its own, a
// moment after the answer went out.
std::string AccessLogOnceItHolds(const std::filesystem::path& logFile, std::size_t lines);

}  // namespace pomavert::test
