// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ClickArea.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/PictureSurface.h"

namespace pomavert {

// Paints one picture at the widget's top left corner and turns mouse events into signals, with a
// left press and a left release inside the widget together making a Click.
ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {}

void ClickArea::SetPicture(const SharpImage& picture) {
  picture_ = picture;
  update();
}

void ClickArea::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  DrawSharp(painter, QPointF(0, 0), picture_);
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Every press overwrites the flag, so pressing another button while the left one is held cancels
  // the pending click.
  pressed_ = event->button() == Qt::LeftButton;
  emit MouseDown(ButtonCodeOf(event->button()), p.x(), p.y());
}

void ClickArea::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseMove(ButtonMaskOf(event->buttons()), p.x(), p.y());
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
  // The release point decides: letting go outside gives no Click.
  const bool clicked =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) pressed_ = false;
  if (clicked) emit Click();
}

}  // namespace pomavert
