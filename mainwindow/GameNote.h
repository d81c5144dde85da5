// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTimer>

namespace pomavert {

// A short note for the player over the foot of the board, that goes by
// itself after a few seconds: it never waits for a click and never takes
// one (clicks go through to the board). A long text wraps and the note
// grows upward; no word is cut.
class GameNote : public QLabel {
  Q_OBJECT

 public:
  // `area` is the rectangle of the parent it lies at the foot of.
  GameNote(QWidget* parent, QRect area);

  void Show(const QString& text);
  // How long a note stays.
  static constexpr int kShownMs = 6000;

 private:
  QRect area_;
  QTimer hide_;
};

}  // namespace pomavert
