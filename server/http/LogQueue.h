// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace pomavert::server {

// Lines for a log, written to a file descriptor by a thread of their own, so
// that whoever logs never waits for whoever reads the log. At most
// `capacity` lines wait; when a reader falls that far behind (or stops
// reading), further lines are dropped and counted, never waited for.
class LogQueue {
 public:
  explicit LogQueue(int fd, std::size_t capacity = 8192);
  // Closes the queue.
  ~LogQueue();
  LogQueue(const LogQueue&) = delete;
  LogQueue& operator=(const LogQueue&) = delete;

  // `line` without its newline. Never blocks.
  void Add(std::string line);
  // Writes what waits, for as long as the reader takes it within a second,
  // and ends the writer; a writer still stuck on a reader that stopped is
  // left to end with the process. Lines added later are not written.
  void Close();
  // Lines dropped because the queue was full.
  std::uint64_t Dropped() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace pomavert::server
