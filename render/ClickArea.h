// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/ui/SharpImage.h"

namespace pomavert {

// An image area of a window: it shows a picture or nothing (the window
// behind shows through) and reports a click of the left button.
class ClickArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClickArea(QWidget* parent = nullptr);

  // A null image shows nothing.
  void SetPicture(const SharpImage& picture);
  bool HasPicture() const { return !picture_.isNull(); }

 signals:
  void Click();
  // Button: 1 left, 2 right, 4 middle (the buttons held for a move); x and
  // y in the area's pixels.
  void MouseDown(int button, int x, int y);
  void MouseMove(int buttons, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  SharpImage picture_;
  bool pressed_ = false;
};

}  // namespace pomavert
