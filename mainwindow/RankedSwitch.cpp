// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/RankedSwitch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace pomavert {
namespace {

// The panel's tick boxes: a dark well with a light blue rim.
constexpr int kBoxSize = 20;
const QColor kWell(14, 20, 38);
const QColor kRim(72, 95, 142);
const QColor kFocusRim(232, 197, 90);
const QColor kWords(196, 206, 228);
constexpr int kGap = 5;

}  // namespace

RankedSwitch::RankedSwitch(QWidget* parent, const QRect& place, SharpImage tick)
    : QWidget(parent), tick_(std::move(tick)) {
  setGeometry(place);
  // Tab reaches the switch but a click does not give it the focus, so the keyboard stays where it
  // was when the mouse is used.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
  setToolTip(Explanation());
  setAccessibleName(Word());
  setAccessibleDescription(Explanation());

  labWord = new QLabel(Word(), this);
  labWord->setWordWrap(true);
  labWord->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The label covers the word's part of the switch; without this it would be the target of clicks
  // there instead of the switch.
  labWord->setAttribute(Qt::WA_TransparentForMouseEvents);
  QPalette palette = labWord->palette();
  palette.setColor(QPalette::WindowText, kWords);
  labWord->setPalette(palette);
  QFont font = labWord->font();
  font.setPointSizeF(8.25);
  font.setBold(true);
  labWord->setFont(font);
  const int left = kBoxSize + kGap;
  labWord->setGeometry(left, 0, place.width() - left, place.height());
}

QString RankedSwitch::Word() { return QCoreApplication::translate("frmMain", "Ranked"); }

QString RankedSwitch::Explanation() {
  return QCoreApplication::translate("frmMain",
                                     "Ranked games: the score server deals the balls of each new game, and the "
                                     "online list marks its score as ranked.");
}

// Sets the state without emitting Toggled, so code that brings the switch in line with a setting
// does not set off its listeners. The mouse and key handlers emit the signal themselves.
void RankedSwitch::SetOn(bool on) {
  if (on_ == on) return;
  on_ = on;
  update();
}

QRect RankedSwitch::Box() const { return QRect(0, (height() - kBoxSize) / 2, kBoxSize, kBoxSize); }

void RankedSwitch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the one-pixel pen on the middle of pixels: a left edge at 0.5 paints
  // 0 to 1, where one at 0 would blur over two columns.
  const QRectF box = QRectF(Box()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(hasFocus() ? kFocusRim : kRim, 1));
  painter.setBrush(kWell);
  painter.drawRoundedRect(box, 4, 4);
  if (!on_) return;
  // The panel's tick picture, centred on the box as on the panel's spots.
  const QImage& tick = painter.device()->devicePixelRatioF() > 1.0 ? tick_.Doubled() : tick_.x1;
  // The size is taken from the plain picture even when the doubled one is drawn: the target is in
  // logical pixels, and the doubled picture is scaled into it, keeping its detail on a dense
  // screen.
  const QSize size = tick_.x1.size();
  // QRect::center() rounds down: for the 20-wide box at 0 it gives 9, not 10, and the + 1 makes up
  // for it. A tick 12 wide would start at 9 - 6 + 1 = 4, with 4 pixels left on either side.
  const QRect where(Box().center().x() - size.width() / 2 + 1, Box().center().y() - size.height() / 2 + 1,
                    size.width(), size.height());
  painter.drawImage(where, tick);
}

void RankedSwitch::mouseReleaseEvent(QMouseEvent* event) {
  // The switch turns on release, and only if the pointer is still over it, so a press can be taken
  // back by dragging away.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  SetOn(!on_);
  emit Toggled(on_);
}

void RankedSwitch::keyPressEvent(QKeyEvent* event) {
  // Other keys must go on to the base class, which leaves them unaccepted for the parent widgets
  // to handle.
  if (event->key() != Qt::Key_Space) return QWidget::keyPressEvent(event);
  SetOn(!on_);
  emit Toggled(on_);
}

}  // namespace pomavert
