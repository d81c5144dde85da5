// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ButtonEx.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShortcutEvent>

#include "platform/ui/PictureSurface.h"

namespace pomavert {

namespace {

// The character after the first "&" that is not part of "&&"; null if none.
QChar AccessKeyIn(const QString& caption) {
  // The bound keeps caption[i + 1] valid, so a lone "&" at the very end gives no key.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // Both characters of a pair are skipped, so in "Save && &Quit" the key is Q and not the second
    // "&".
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return caption[i + 1];
  }
  return {};
}

// Numbers without a shape of their own give the arrow; so does 99 when no mouse icon holds an
// image.
Qt::CursorShape CursorShapeOf(int mousePointer) {
  switch (mousePointer) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

// The private constructor leaves drawing held, so the button is painted once here, after all its
// fields are in place.
ButtonEx::ButtonEx(QWidget* parent) : ButtonEx(parent, FirstDrawingHeld{}) { ReleaseDrawing(); }

ButtonEx::ButtonEx(QWidget* parent, FirstDrawingHeld) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::TabFocus);
  font_ = parent ? parent->font() : QApplication::font();
  QWidget::setFont(font_);
  surface_ = QImage(80, 24, QImage::Format_ARGB32);
  surface_.fill(RgbOf(backColor_));
  // The count marks this size as the button's own for resizeEvent. A hidden widget gets its resize
  // event only when shown, with the count back at 0; the size comparison there covers that case,
  // as surface_ is already 80 x 24.
  ++ownResize_;
  resize(80, 24);
  --ownResize_;
  drawingHeld_ = true;
  heldFace_ = static_cast<ButtonFace>(value_);
}

// A given parent owns the new button; with a null parent the caller does.
ButtonEx* ButtonEx::MakeSetUp(QWidget* parent, const std::function<void(ButtonEx&)>& setUp) {
  auto* button = new ButtonEx(parent, FirstDrawingHeld{});
  setUp(*button);
  button->ReleaseDrawing();
  return button;
}

void ButtonEx::ReleaseDrawing() {
  // The hold has to end first, or DrawButton would only note the face again.
  drawingHeld_ = false;
  DrawButton(heldFace_);
}

// ---- Properties -----------------------------------------------------------

void ButtonEx::SetAppearance(int value) {
  // Like most setters below, this stores the value before redrawing, so the paint sees it, and
  // passes buttonState_ so that the button stays in its present state.
  appearance_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetBackColor(ColorWord value) {
  backColor_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetBorderStyle(int value) {
  borderStyle_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetCaption(const QString& value) {
  caption_ = value;
  const QChar key = AccessKeyIn(value);
  // A caption without a key leaves the former one in force: after "&New", the caption "Start"
  // still answers to Alt+N.
  if (!key.isNull() && key != accessKey_) {
    accessKey_ = key;
    UpdateShortcut();
  }
  DrawButton(buttonState_);
}

void ButtonEx::UpdateShortcut() {
  // The old shortcut is released before its id is overwritten, or it would stay registered with no
  // way to release it. Id 0 stands for no shortcut.
  if (shortcutId_ != 0) releaseShortcut(shortcutId_);
  shortcutId_ = accessKey_.isNull()
                    ? 0
                    : grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier,
                                                                Qt::Key(accessKey_.toUpper().unicode()))));
}

void ButtonEx::SetEnabled(bool value) {
  enabled_ = value;
  QWidget::setEnabled(value);
  // Painting a disabled button in the skin look leaves buttonState_ at Disabled, so enabling has
  // to put it back to Up.
  if (value) buttonState_ = ButtonFace::Up;
  DrawButton(buttonState_);
}

void ButtonEx::SetForeColor(ColorWord value) {
  foreColor_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetFont(const QFont& value) {
  font_ = value;
  QWidget::setFont(value);
  DrawButton(buttonState_);
}

void ButtonEx::SetMouseIcon(const PictureRef& value) {
  mouseIcon_ = value;
  ApplyPointerShape();
}

void ButtonEx::SetMousePointer(int value) {
  mousePointer_ = static_cast<std::int16_t>(value);
  ApplyPointerShape();
}

// Both pointer setters end here, so the icon and the number can be set in either order. Number 0
// removes the button's own cursor, and the parent's shows instead.
void ButtonEx::ApplyPointerShape() {
  if (mousePointer_ == 99 && HasImage(mouseIcon_)) {
    setCursor(QCursor(QPixmap::fromImage(*mouseIcon_)));
  } else if (mousePointer_ == 0) {
    unsetCursor();
  } else {
    setCursor(CursorShapeOf(mousePointer_));
  }
}

void ButtonEx::SetPicture(const PictureRef& value) {
  picture_ = value;
  // Without an image the holder gets a null one, so the previous picture does not linger.
  holderPicture_ = HasImage(value) ? *value : QImage();
  DrawButton(buttonState_);
}

void ButtonEx::SetPictureOffsetX(int value) {
  pictureOffsetX_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetPictureOffsetY(int value) {
  pictureOffsetY_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetSkinDisabled(const PictureRef& value) {
  skinDisabled_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetSkinDown(const PictureRef& value) {
  skinDown_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetSkinFocus(const PictureRef& value) {
  skinFocus_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetSkinOver(const PictureRef& value) {
  skinOver_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetSkinUp(const PictureRef& value) {
  skinUp_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetToolTipText(const QString& value) {
  toolTipText_ = value;
  setToolTip(value);
}

void ButtonEx::SetTransparentColor(ColorWord value) {
  transparentColor_ = value;
  DrawButton(buttonState_);
}

void ButtonEx::SetValue(int value) {
  value_ = value;
  // Unlike the other setters, this paints the face with the given number: 0 shows the button
  // pressed, 1 shows it up.
  DrawButton(static_cast<ButtonFace>(value));
}

void ButtonEx::SetDisplayAsDefault(bool value) {
  // The focus events write the same flag, so the latest change wins: losing the keyboard focus
  // also ends the default look.
  focusLook_ = value;
  DrawButton(buttonState_);
}

// ---- Methods --------------------------------------------------------------

void ButtonEx::ClearHighlight() { DrawButton(buttonState_); }

float ButtonEx::TwipsX(double pixels) const {
  // An inch has 1440 units, so 10 pixels give 150 at 96 dpi and 100 at 144 dpi. The lower bound of
  // 1 prevents a division by zero.
  return static_cast<float>(pixels * 1440.0 / std::max(1, logicalDpiX()));
}

float ButtonEx::TwipsY(double pixels) const {
  return static_cast<float>(pixels * 1440.0 / std::max(1, logicalDpiY()));
}

// ---- Pointer, keyboard and host notifications -------------------------------

void ButtonEx::FireMouseEnter() {
  // The signal goes out before the field changes, so a directly connected slot still reads the
  // former value from LastHoverEvent().
  if (lastHoverEvent_ != HoverEvent::MouseEnter) emit MouseEnter();
  lastHoverEvent_ = HoverEvent::MouseEnter;
}

void ButtonEx::FireMouseExit() {
  if (lastHoverEvent_ != HoverEvent::MouseExit) emit MouseExit();
  lastHoverEvent_ = HoverEvent::MouseExit;
}

// The pointer has been found outside the button: hover tracking ends.
void ButtonEx::PointerLeft() {
  // Cleared first, so a leaveEvent that follows a drag outside does not report the same departure
  // again.
  hoverTracking_ = false;
  FireMouseExit();
  if (buttonState_ != ButtonFace::Up) DrawButton(ButtonFace::Up);
}

void ButtonEx::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  const int buttons = ButtonMaskOf(event->buttons());
  if (!hoverTracking_) {
    // The first move only starts watching for the pointer to leave.
    hoverTracking_ = true;
  } else if (buttons == 0) {
    // The comparison saves a repaint on every move. With any button but the left alone held,
    // neither branch applies and the face stays.
    if (buttonState_ != ButtonFace::Over) DrawButton(ButtonFace::Over);
  } else if (buttons == 1) {
    if (buttonState_ != ButtonFace::Pressed) DrawButton(ButtonFace::Pressed);
  }
  const bool inside = p.x() >= 0 && p.y() >= 0 && p.x() <= width() && p.y() <= height();
  if (inside) {
    FireMouseEnter();
    emit MouseMove(buttons, ShiftMaskOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
  } else {
    // Held outside (the press keeps the pointer): the pointer has left.
    PointerLeft();
  }
}

void ButtonEx::leaveEvent(QEvent*) {
  if (hoverTracking_) PointerLeft();
}

void ButtonEx::mousePressEvent(QMouseEvent* event) {
  const int button = ButtonCodeOf(event->button());
  if (button == 1) {
    // This must read buttonState_ before the press is painted: from Up or Over it gives 0, from a
    // face already pressed 1.
    value_ = buttonState_ == ButtonFace::Pressed ? 1 : 0;
    pressedInside_ = true;
    DrawButton(ButtonFace::Pressed);
  }
  const QPointF p = event->position();
  emit MouseDown(button, ShiftMaskOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
}

void ButtonEx::mouseReleaseEvent(QMouseEvent* event) {
  const int button = ButtonCodeOf(event->button());
  const QPointF p = event->position();
  if (button == 1) DrawButton(ButtonFace::Up);
  emit MouseUp(button, ShiftMaskOf(event->modifiers()), TwipsX(p.x()), TwipsY(p.y()));
  if (button != 1) return;
  // A left press must have come first. Dragging out and back in keeps pressedInside_, so letting
  // go inside still clicks.
  const bool clicked = pressedInside_ && rect().contains(p.toPoint());
  // Reset before Click is raised, so a slot that runs its own event loop, such as a dialog, finds
  // no press pending.
  pressedInside_ = false;
  if (clicked) emit Click();
}

bool ButtonEx::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    auto* shortcut = static_cast<QShortcutEvent*>(event);
    // A shortcut raises Click alone, with no MouseDown or MouseUp and no pressed face.
    if (shortcut->shortcutId() == shortcutId_ && shortcutId_ != 0) {
      emit Click();
      return true;
    }
  }
  // QWidget::event passes the other events on to the handlers of this class, so they must go
  // through it.
  return QWidget::event(event);
}

void ButtonEx::focusInEvent(QFocusEvent*) {
  focusLook_ = true;
  DrawButton(buttonState_);
}

void ButtonEx::focusOutEvent(QFocusEvent*) {
  focusLook_ = false;
  DrawButton(buttonState_);
}

void ButtonEx::resizeEvent(QResizeEvent* event) {
  // A size the button gave itself was painted already.
  if (ownResize_ > 0 || event->size() == surface_.size()) return;
  // A size of zero would make a null image, so 0 x 24 becomes 1 x 24.
  surface_ = QImage(event->size().expandedTo({1, 1}), QImage::Format_ARGB32);
  DrawButton(ButtonFace::Up);
}

void ButtonEx::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const qreal ratio = devicePixelRatioF();
  // A face drawn before the window reached such a screen is doubled now.
  if (UsesDoubled(ratio) && surface2x_.isNull()) PaintDoubledSurface(buttonState_);
  // The doubled face is used only when it matches the present size; otherwise the plain one is
  // drawn.
  if (UsesDoubled(ratio) && surface2x_.size() == surface_.size() * 2) {
    // At a ratio of exactly 2 the doubled pixels map one to one and need no smoothing; at 1.5 or 3
    // they are resampled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != 2.0);
    // The source area is the target doubled: 20 x 8 at (10, 5) is taken from 40 x 16 at (20, 10).
    painter.drawImage(QRectF(area), surface2x_, QRectF(2 * area.x(), 2 * area.y(), 2 * area.width(), 2 * area.height()));
  } else {
    painter.drawImage(area.topLeft(), surface_, area);
  }
}

}  // namespace pomavert
