#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

namespace pomavert::testing {

// Runs `writeForever` in a child process and kills it with SIGKILL after a
// random delay of up to `longest`, the way a power cut or a kill -9 ends the
// game: no handler runs, nothing is flushed that was not flushed already.
inline void KillWhileWriting(const std::function<void()>& writeForever, std::mt19937& random,
                             std::chrono::microseconds longest) {
  const pid_t child = ::fork();
  if (child == 0) {
    writeForever();
    ::_exit(0);
  }
  std::uniform_int_distribution<long> delay(0, longest.count());
  std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

}  // namespace pomavert::testing
