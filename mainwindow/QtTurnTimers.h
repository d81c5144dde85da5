// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <array>
#include <functional>

#include "mainwindow/TurnTimers.h"

namespace pomavert {

// The turn timers as window timers: each tick goes to the handler.
class QtTurnTimers : public TurnTimers {
 public:
  explicit QtTurnTimers(QObject* owner);

  void SetHandler(std::function<void(TurnTimer)> handler) { handler_ = std::move(handler); }

  void Start(TurnTimer timer, int intervalMs) override;
  void Stop(TurnTimer timer) override;
  bool IsRunning(TurnTimer timer) const override;
  int Interval(TurnTimer timer) const;
  // Every turn runs this many times faster from its next timer start: a
  // replay watched at 4x.
  void SetSpeed(int speed) { speed_ = speed < 1 ? 1 : speed; }
  int Speed() const { return speed_; }

 private:
  QTimer& At(TurnTimer timer) { return *timers_[static_cast<int>(timer)]; }
  const QTimer& At(TurnTimer timer) const { return *timers_[static_cast<int>(timer)]; }

  std::array<QTimer*, 5> timers_{};
  std::function<void(TurnTimer)> handler_;
  int speed_ = 1;
};

}  // namespace pomavert
