// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/QtTurnTimers.h"

#include <algorithm>

namespace pomavert {

QtTurnTimers::QtTurnTimers(QObject* owner) {
  for (int i = 0; i < 5; ++i) {
    auto* timer = new QTimer(owner);
    timer->setTimerType(Qt::PreciseTimer);
    const auto id = static_cast<TurnTimer>(i);
    // The handler is looked up at each tick, so it may be set or replaced after construction.
    QObject::connect(timer, &QTimer::timeout, owner, [this, id] {
      if (handler_) handler_(id);
    });
    timers_[i] = timer;
  }
}

void QtTurnTimers::Start(TurnTimer timer, int intervalMs) {
  QTimer& t = At(timer);
  // At speed 4, 50 ms becomes 12. The floor of 1 avoids a zero interval, which would fire on every
  // pass of the event loop.
  intervalMs = std::max(1, intervalMs / speed_);
  // Restarting would put off the tick already due.
  if (t.isActive() && t.interval() == intervalMs) return;
  t.start(intervalMs);
}

void QtTurnTimers::Stop(TurnTimer timer) { At(timer).stop(); }

bool QtTurnTimers::IsRunning(TurnTimer timer) const { return At(timer).isActive(); }

int QtTurnTimers::Interval(TurnTimer timer) const { return At(timer).interval(); }

}  // namespace pomavert
