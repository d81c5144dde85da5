#include "platform/ui/PictureSurface.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace pomavert {

PictureSurface::PictureSurface(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoMousePropagation);
  ResizeImage(1, 1);
}

void PictureSurface::ResizeImage(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (image_.width() == width && image_.height() == height) return;
  QImage resized(width, height, QImage::Format_RGB32);
  resized.fill(RgbOf(backColor_));
  if (!image_.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
  }
  image_ = std::move(resized);
}

void PictureSurface::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
  ResizeImage(width, height);
  update();
}

void PictureSurface::SetBackColor(ColorWord color) {
  backColor_ = color;
}

void PictureSurface::SetBackgroundPicture(const QImage& picture) {
  backgroundPicture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

void PictureSurface::Clear() {
  image_.fill(RgbOf(backColor_));
  if (!backgroundPicture_.isNull()) {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, backgroundPicture_);
  }
  update();
}

void PictureSurface::SetPicture(const QImage& picture) {
  if (picture.isNull()) return;
  image_ = picture.convertToFormat(QImage::Format_RGB32);
  resize(image_.size());
  update();
}

bool PictureSurface::LoadPicture(const QString& path) {
  QImage picture;
  if (!picture.load(path)) return false;
  SetPicture(picture);
  return true;
}

void PictureSurface::CopyFrom(const QImage& source, int sourceX, int sourceY, int width, int height,
                              int destX, int destY) {
  // Clip the area to both pictures, moving both corners alike.
  const int left = std::max({0, -destX, -sourceX});
  const int top = std::max({0, -destY, -sourceY});
  const int right = std::min({width, image_.width() - destX, source.width() - sourceX});
  const int bottom = std::min({height, image_.height() - destY, source.height() - sourceY});
  if (right <= left || bottom <= top) return;
  const bool plain = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
  const QImage converted = plain ? QImage() : source.convertToFormat(QImage::Format_RGB32);
  const QImage& from = plain ? source : converted;
  for (int j = top; j < bottom; ++j) {
    const QRgb* in = reinterpret_cast<const QRgb*>(from.constScanLine(sourceY + j)) + sourceX;
    QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(destY + j)) + destX;
    for (int i = left; i < right; ++i) out[i] = 0xFF000000u | in[i];
  }
  update(QRect(destX + left, destY + top, right - left, bottom - top));
}

std::int64_t PictureSurface::Point(int x, int y) const {
  if (!image_.valid(x, y)) return -1;
  return WordOf(image_.pixel(x, y));
}

void PictureSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area.topLeft(), image_, area);
  // Any part of the widget beyond the image shows the background colour.
  const QRegion beyond = QRegion(area) - QRegion(image_.rect());
  for (const QRect& r : beyond) painter.fillRect(r, ColorOf(backColor_));
}

void PictureSurface::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  pressedInside_ = true;
  emit MouseDown(ButtonCodeOf(event->button()), ShiftMaskOf(event->modifiers()), p.x(), p.y());
}

void PictureSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseMove(ButtonMaskOf(event->buttons()), ShiftMaskOf(event->modifiers()), p.x(), p.y());
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseUp(ButtonCodeOf(event->button()), ShiftMaskOf(event->modifiers()), p.x(), p.y());
  const bool clicked = pressedInside_ && rect().contains(p) && event->buttons() == Qt::NoButton;
  if (event->buttons() == Qt::NoButton) pressedInside_ = false;
  if (clicked) emit Click();
}

int ButtonMaskOf(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= 1;
  if (buttons & Qt::RightButton) mask |= 2;
  if (buttons & Qt::MiddleButton) mask |= 4;
  return mask;
}

int ButtonCodeOf(Qt::MouseButton button) { return ButtonMaskOf(Qt::MouseButtons(button)); }

int ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= 1;
  if (modifiers & Qt::ControlModifier) mask |= 2;
  if (modifiers & Qt::AltModifier) mask |= 4;
  return mask;
}

}  // namespace pomavert
