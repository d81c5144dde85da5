// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QWidget>

#include "platform/ui/SharpImage.h"

namespace pomavert {

// The options panel's switch for ranked play: a tick box drawn like the
// panel's own, the panel's tick in it when on, and its word beside it (which
// wraps rather than being cut). A click on the box or the word turns it.
class RankedSwitch : public QWidget {
  Q_OBJECT

 public:
  RankedSwitch(QWidget* parent, const QRect& place, SharpImage tick);

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  // The switch's word and what it does, in the player's language.
  static QString Word();
  static QString Explanation();

  QLabel* labWord = nullptr;

 signals:
  void Toggled(bool on);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect Box() const;

  SharpImage tick_;
  bool on_ = false;
};

}  // namespace pomavert
