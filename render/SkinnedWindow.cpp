// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/SkinnedWindow.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/ui/PictureSurface.h"
#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"
#include "render/ClickArea.h"
#include "render/StoredButtons.h"

namespace pomavert {

// Gives frameless windows painted from one background picture their shared behaviour. A title
// strip's press and move signals feed StartTitleDrag and DragTitle, which move the window.
// GrowDownward records a gap that paintEvent fills by stretching one row of the picture. Escape
// and Enter become the Click signal of a chosen button. ShowModal blocks in a local event loop
// until closeEvent emits Closed or the window is destroyed.
SkinnedWindow::SkinnedWindow(QWidget* owner, const QString& window, const QString& background, QSize size)
    : QWidget(owner, (owner ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint),
      window_(window),
      background_(BuiltInSharpPicture(background, size)),
      pictureSize_(size) {
  setFixedSize(size);
  setWindowTitle("Pomavert");
}

void SkinnedWindow::CentreOnOwner() {
  QRect around;
  if (QWidget* owner = parentWidget())
    around = owner->frameGeometry();
  else if (const QScreen* screen = QGuiApplication::primaryScreen())
    around = screen->availableGeometry();
  // Centre goes onto centre: an area centred at (399, 299) and a window whose own centre is (149,
  // 99) put the window at (250, 200).
  if (around.isValid()) move(around.center() - rect().center());
}

// A modal show is a local event loop that ends when the window closes; a
// window destroyed meanwhile (its owner closing) ends it as well.
void SkinnedWindow::ShowModal() {
  // Modality has to be set before show, since changing it on a visible window has no effect.
  setWindowModality(Qt::ApplicationModal);
  CentreOnOwner();
  QEventLoop loop;
  // Becomes null if the window is destroyed inside the loop, so the members are not touched
  // afterwards.
  QPointer<SkinnedWindow> self(this);
  connect(this, &SkinnedWindow::Closed, &loop, &QEventLoop::quit);
  connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  show();
  raise();
  activateWindow();
  loop.exec(QEventLoop::DialogExec);
  // The keys go back to the owner, as they would under a window manager.
  if (self && parentWidget() && parentWidget()->window()->isVisible()) parentWidget()->window()->activateWindow();
}

ClickArea* SkinnedWindow::MakeTitleStrip(QWidget* parent, const QRect& place) {
  auto* strip = new ClickArea(parent);
  strip->setGeometry(place);
  connect(strip, &ClickArea::MouseDown, this, &SkinnedWindow::StartTitleDrag);
  connect(strip, &ClickArea::MouseMove, this, &SkinnedWindow::DragTitle);
  return strip;
}

PictureSurface* SkinnedWindow::MakeSurface(QWidget* parent, const layout::Rect& place) {
  auto* surface = new PictureSurface(parent);
  surface->SetBounds(place.left, place.top, place.width, place.height);
  return surface;
}

ClickArea* SkinnedWindow::MakeTitleIcon() {
  auto* icon = new ClickArea(this);
  icon->setGeometry(ToRect(layout::kTitleIcon));
  icon->SetPicture(BuiltInSharpPicture("title.png", icon->size()));
  // Mouse events pass through the icon to whatever lies beneath it.
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  return icon;
}

ButtonEx* SkinnedWindow::MakeButton(QWidget* parent, const QString& control, const QString& tip, int index) {
  return MakeStoredButton(parent, window_, control, tip, index);
}

void SkinnedWindow::SetDefaultButton(ButtonEx* button) {
  if (defaultButton_) defaultButton_->SetDisplayAsDefault(false);
  defaultButton_ = button;
  if (button) button->SetDisplayAsDefault(true);
}

// The pointer keeps the place in the strip where the left button went down.
// Wayland lets only the compositor move windows.
void SkinnedWindow::StartTitleDrag(int button, int x, int y) {
  dragStart_ = QPoint(x, y);
  if (button == 1 && QGuiApplication::platformName() == "wayland" && windowHandle())
    windowHandle()->startSystemMove();
}

void SkinnedWindow::DragTitle(int buttons, int x, int y) {
  if (!(buttons & 1)) return;
  // The position is relative to the strip, which moves along: pressed at x 10 and now at 15, the
  // window moves by 5 and the pointer is at 10 again. So dragStart_ stays unchanged during the
  // drag.
  move(pos() + QPoint(x, y) - dragStart_);
}

void SkinnedWindow::GrowDownward(int extra, int fromRow) {
  grownBy_ = std::max(0, extra);
  // At least 1, because paintEvent reads the row above this one.
  growFrom_ = std::clamp(fromRow, 1, pictureSize_.height());
  // Measured from the picture's size, so repeated calls replace the growth instead of adding to
  // it.
  setFixedSize(pictureSize_.width(), pictureSize_.height() + grownBy_);
  update();
}

void SkinnedWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (grownBy_ == 0) {
    DrawSharp(painter, QPointF(0, 0), background_);
    return;
  }
  const int w = pictureSize_.width();
  painter.save();
  // With 200 rows, growFrom_ 150 and grownBy_ 40, rows 0 to 149 stay, rows 150 to 199 land at 190
  // to 239, and row 149 fills the gap.
  painter.setClipRect(0, 0, w, growFrom_);
  DrawSharp(painter, QPointF(0, 0), background_);
  painter.setClipRect(0, growFrom_ + grownBy_, w, height() - growFrom_ - grownBy_);
  DrawSharp(painter, QPointF(0, grownBy_), background_);
  painter.restore();
  const QImage& band = UsesDoubled(painter.device()->devicePixelRatioF()) ? background_.Doubled() : background_.x1;
  // The source rectangle is in image pixels: at scale 2, row 149 is read from 298, two pixels
  // tall.
  const qreal scale = static_cast<qreal>(band.width()) / w;
  painter.drawImage(QRectF(0, growFrom_, w, grownBy_), band, QRectF(0, (growFrom_ - 1) * scale, band.width(), scale));
}

void SkinnedWindow::Press(ButtonEx* button) {
  if (button && button->isVisible() && button->Enabled()) emit button->Click();
}

void SkinnedWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      Press(escapeButton_ ? escapeButton_ : closeButton_);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      auto* focused = qobject_cast<ButtonEx*>(focusWidget());
      // A focused button that is disabled swallows Enter; the default button is not tried instead.
      Press(focused && isAncestorOf(focused) ? focused : defaultButton_);
      return;
    }
    default:
      QWidget::keyPressEvent(event);
  }
}

void SkinnedWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit Closed();
}

}  // namespace pomavert
