// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QWidget>

namespace pomavert {

// The keyboard's cell cursor over the board. It stays hidden until the
// first key that moves it, so a player who only uses the mouse never sees
// it; it then stands on the centre cell and moves one cell a key, stopping
// at the board's edges. A frame of dark, light and dark lines shows on
// every tile and every ball. Clicks pass through it to the board.
class BoardCursor : public QWidget {
 public:
  explicit BoardCursor(QWidget* board);

  // Shows the cursor where it is, or on the centre cell the first time.
  void Show();
  // Shows it, then moves it by (dx, dy) cells within the board.
  void Move(int dx, int dy);
  void Hide();

  bool IsShown() const { return shown_; }
  // The cell under the cursor, x and y from 1.
  QPoint Cell() const { return cell_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect CellRect() const;

  QPoint cell_{5, 5};
  bool shown_ = false;
};

}  // namespace pomavert
