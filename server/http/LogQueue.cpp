// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/http/LogQueue.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace pomavert::server {
namespace {

// The writer, woken by a line, lets the lines of this long gather before it
// writes them at once: one system call for many requests, and the loggers
// wake it once a batch rather than once a line.
constexpr std::chrono::milliseconds kGatherTime{5};

}  // namespace

// Shared by the queue and its writer, which may outlive the queue when its
// reader stopped reading.
struct LogQueue::State {
  int Fd = -1;
  std::size_t Capacity = 0;
  std::mutex Lock;
  std::condition_variable Changed;
  std::vector<std::string> Waiting;
  bool Ending = false, Ended = false;
  std::atomic<std::uint64_t> Dropped{0};

  // Whole, or until the reader is gone.
  void Write(const std::string& text) const {
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::write(Fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }

  void Run() {
    std::vector<std::string> lines;
    std::string text;
    while (true) {
      {
        std::unique_lock<std::mutex> guard(Lock);
        Changed.wait(guard, [this] { return !Waiting.empty() || Ending; });
        if (!Ending) {
          guard.unlock();
          std::this_thread::sleep_for(kGatherTime);
          guard.lock();
        }
        if (Waiting.empty()) break;
        lines.swap(Waiting);
      }
      text.clear();
      for (const std::string& line : lines) text.append(line).push_back('\n');
      lines.clear();
      Write(text);
    }
    std::lock_guard<std::mutex> guard(Lock);
    Ended = true;
    Changed.notify_all();
  }
};

LogQueue::LogQueue(int fd, std::size_t capacity) : state_(std::make_shared<State>()) {
  state_->Fd = fd;
  state_->Capacity = capacity;
  std::thread([state = state_] { state->Run(); }).detach();
}

LogQueue::~LogQueue() { Close(); }

void LogQueue::Close() {
  std::unique_lock<std::mutex> guard(state_->Lock);
  state_->Ending = true;
  state_->Changed.notify_all();
  state_->Changed.wait_for(guard, std::chrono::seconds(1), [this] { return state_->Ended; });
}

// Only the first line of a batch wakes the writer: while lines wait, it is
// awake or about to be.
void LogQueue::Add(std::string line) {
  bool first = false;
  {
    std::lock_guard<std::mutex> guard(state_->Lock);
    if (state_->Waiting.size() >= state_->Capacity) {
      ++state_->Dropped;
      return;
    }
    first = state_->Waiting.empty();
    state_->Waiting.push_back(std::move(line));
  }
  if (first) state_->Changed.notify_one();
}

std::uint64_t LogQueue::Dropped() const { return state_->Dropped; }

}  // namespace pomavert::server
