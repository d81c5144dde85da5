// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "TempFolder.h"

namespace pomavert::test {
namespace {

// The port of the server's "listening on http://127.0.0.1:<port>" line;
// 0 while the log has no such line.
int ListeningPort(const std::string& log) {
  const std::string_view announcement = "listening on http://127.0.0.1:";
  const auto at = log.find(announcement);
  if (at == std::string::npos) return 0;
  const char* digits = log.data() + at + announcement.size();
  int port = 0;
  const auto [end, error] = std::from_chars(digits, log.data() + log.size(), port);
  // No digits, or a number too large for int, counts as no announcement, so the constructor goes
  // on polling.
  return error == std::errc() && end != digits ? port : 0;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& database, const std::filesystem::path& logFile,
                             std::vector<std::string> extraArguments) {
  // Port 0 lets the system choose a free port, so servers can run side by side; the real number is
  // then read from the log.
  std::vector<std::string> arguments = {POMAVERT_SCORES, "--db", database, "--listen", "127.0.0.1:0", "--threads",
                                        "8"};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  // Truncating removes any announcement of an earlier run, which would be taken for this one's.
  // The descriptor closes on exec, but its copy on standard output does not, and carries the
  // server's log.
  const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (log < 0) throw std::runtime_error("cannot write " + logFile.string());
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(log, 1);
    // execv wants a null-terminated array; its pointers lead into arguments, which must stay
    // unchanged until the call.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(log);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (const int port = ListeningPort(ReadText(logFile)); port > 0) {
      port_ = port;
      return;
    }
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // waitpid has already collected the child, so its id must not be signalled or waited for
      // again.
      pid_ = -1;
      throw std::runtime_error("pomavert-scores ended before it listened");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A constructor that throws gets no destructor call, so the child has to be ended here.
  Stop(SIGKILL);
  throw std::runtime_error("pomavert-scores did not start listening");
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) Stop(SIGKILL);
}

int ServerProcess::OpenFiles() const {
  const std::filesystem::path files = "/proc/" + std::to_string(pid_) + "/fd";
  // With an error code the iteration does not throw; a folder that cannot be read counts as 0.
  std::error_code error;
  int count = 0;
  for (auto entry = std::filesystem::directory_iterator(files, error); !error && entry != std::filesystem::directory_iterator();
       entry.increment(error))
    ++count;
  return count;
}

int ServerProcess::Stop(int signal) {
  // Makes a second Stop harmless: kill with -1 would signal every process it may reach.
  if (pid_ <= 0) return -1;
  ::kill(pid_, signal);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  // Follows the shell's convention, so an end by SIGKILL, signal 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string AccessLogOnceItHolds(const std::filesystem::path& logFile, std::size_t lines) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::string log = ReadText(logFile);
  // Counting newlines leaves out a last line still being written. When the time is up the log is
  // returned as it stands, so the caller must check what it holds.
  while (static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n')) < lines &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    log = ReadText(logFile);
  }
  return log;
}

}  // namespace pomavert::test
