// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QMetaObject>
#include <QSocketNotifier>
#include <csignal>

namespace pomavert {
namespace {

// Carries termination signals into the event loop through a pipe. OnSignal writes one byte, the
// QSocketNotifier sees it, and its lambda empties the pipe and invokes the window's method. The
// pipe and notifier are set up before sigaction installs the handler that needs them.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void CloseOnTerminationSignals(QObject* window, const char* method) {
  if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [window, method] {
    char drained[16];
    // The non-blocking read fails once the pipe is empty, which ends the loop; signals that pile
    // up cause one call.
    while (::read(signalPipe[0], drained, sizeof drained) > 0) {
    }
    QMetaObject::invokeMethod(window, method);
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

}  // namespace pomavert
