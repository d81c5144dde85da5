// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

namespace pomavert {

class ButtonEx;

// The controls of a replay being watched, in the place of New Game and
// Options: pause (play again), one move on, 1x, 4x, to the end, and stop.
class ReplayStrip : public QWidget {
  Q_OBJECT

 public:
  explicit ReplayStrip(QWidget* parent);

  enum Control { Pause, Step, Normal, Fast, ToEnd, Stop };
  // The button of a control; Pause's is the one of play while paused.
  ButtonEx* Button(Control control) const;
  // The pause button shows what pressing it does next.
  void ShowPaused(bool paused);
  void ShowSpeed(int speed);

 signals:
  void Pressed(int control);

 private:
  std::array<ButtonEx*, 6> buttons_{};
  ButtonEx* play_ = nullptr;  // in the place of pause while paused
};

}  // namespace pomavert
