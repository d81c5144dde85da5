// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pomavert {

// The five timers that carry a turn, each one step of it.
enum class TurnTimer { BallJump, Move, Disappear, Score, NewThree };

constexpr int kBallJumpInterval = 60;
constexpr int kMoveInterval = 15;
constexpr int kLineDisappearInterval = 25;
constexpr int kBlastInterval = 50;
constexpr int kScoreInterval = 35;
constexpr int kNewThreeInterval = 140;

// Starts and stops the turn timers. The window runs them on real timers;
// tests keep only their state and call the tick handlers themselves.
class TurnTimers {
 public:
  virtual ~TurnTimers() = default;
  // Starting a running timer changes its interval and lets it run on.
  virtual void Start(TurnTimer timer, int intervalMs) = 0;
  virtual void Stop(TurnTimer timer) = 0;
  virtual bool IsRunning(TurnTimer timer) const = 0;

  void StopAll() {
    for (TurnTimer t : {TurnTimer::BallJump, TurnTimer::Move, TurnTimer::Disappear, TurnTimer::Score,
                        TurnTimer::NewThree})
      Stop(t);
  }
};

}  // namespace pomavert
