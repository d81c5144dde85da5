// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace pomavert {

// The mark beside the score that says the game in the window is ranked:
// a small gold star in a ring, drawn at any zoom. Its tooltip and its
// accessible name say it in words. Clicks pass through it.
class RankedMark : public QWidget {
  Q_OBJECT

 public:
  explicit RankedMark(QWidget* parent);

  // The words of the mark, in the player's language.
  static QString Words();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pomavert
