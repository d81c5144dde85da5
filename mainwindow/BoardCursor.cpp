// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/BoardCursor.h"

#include <QPainter>
#include <algorithm>

#include "render/MaskedCopy.h"

namespace pomavert {

// A see-through child widget laid over the board marks one cell for play by keyboard, while mouse
// clicks pass through to the board below. Move shifts the marked cell and asks for a repaint, and
// paintEvent draws the rings from CellRect. Hiding keeps the cell, so the cursor comes back where
// it was.
BoardCursor::BoardCursor(QWidget* board) : QWidget(board) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(board->rect());
  hide();
}

void BoardCursor::Show() {
  if (!shown_) {
    shown_ = true;
    // The size is taken from the board again at each showing, in case it changed meanwhile.
    setGeometry(parentWidget()->rect());
    raise();
    show();
  }
  update();
}

void BoardCursor::Move(int dx, int dy) {
  const bool wasShown = shown_;
  Show();
  if (!wasShown) return;  // the first key only brings the cursor in
  const QRect before = CellRect();
  // At an edge the cell stays put: column 9 moved by 1 is still 9.
  cell_ = QPoint(std::clamp(cell_.x() + dx, 1, 9), std::clamp(cell_.y() + dy, 1, 9));
  update(before.adjusted(-1, -1, 1, 1));
  update(CellRect().adjusted(-1, -1, 1, 1));
}

void BoardCursor::Hide() {
  shown_ = false;
  hide();
}

QRect BoardCursor::CellRect() const {
  return QRect(kCellSize * (cell_.x() - 1), kCellSize * (cell_.y() - 1), kCellSize, kCellSize);
}

void BoardCursor::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRectF cell = QRectF(CellRect());
  // The pens are centred on their insets, so the rings cover pixels 0 to 1, 1 to 3 and 3 to 4, a
  // band without gaps.
  const struct {
    double inset;
    QColor colour;
  } rings[] = {{0.5, QColor(16, 16, 24)}, {2.0, QColor(255, 232, 96)}, {3.5, QColor(16, 16, 24)}};
  for (const auto& ring : rings) {
    painter.setPen(QPen(ring.colour, ring.inset == 2.0 ? 2.0 : 1.0));
    painter.drawRect(cell.adjusted(ring.inset, ring.inset, -ring.inset, -ring.inset));
  }
}

}  // namespace pomavert
