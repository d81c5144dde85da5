// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/PictureSurface.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "platform/ui/PictureFiles.h"

namespace pomavert {

namespace {

// Copies the w x h area at (sourceX, sourceY) to (destX, destY), opaque and
// clipped to both pictures alike; the area changed, or an empty one.
QRect CopyOpaque(QImage& to, const QImage& source, int sourceX, int sourceY, int width, int height,
                 int destX, int destY) {
  // The four limits are offsets within the area, not positions in either picture. With width 10,
  // destX -3 and sourceX 0, left is 3: column 3 of the source lands in column 0 of the target.
  const int left = std::max({0, -destX, -sourceX});
  const int top = std::max({0, -destY, -sourceY});
  const int right = std::min({width, to.width() - destX, source.width() - sourceX});
  const int bottom = std::min({height, to.height() - destY, source.height() - sourceY});
  if (right <= left || bottom <= top) return {};
  // These two formats hold a pixel as one QRgb word, which the loop below relies on; `to` must be
  // 32-bit as well.
  const bool plain = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
  const QImage converted = plain ? QImage() : source.convertToFormat(QImage::Format_RGB32);
  const QImage& from = plain ? source : converted;
  for (int j = top; j < bottom; ++j) {
    const QRgb* in = reinterpret_cast<const QRgb*>(from.constScanLine(sourceY + j)) + sourceX;
    QRgb* out = reinterpret_cast<QRgb*>(to.scanLine(destY + j)) + destX;
    // Alpha is forced to 255, so a transparent source pixel is copied with its colour and not
    // blended.
    for (int i = left; i < right; ++i) out[i] = 0xFF000000u | in[i];
  }
  return QRect(destX + left, destY + top, right - left, bottom - top);
}

}  // namespace

// Because of WA_OpaquePaintEvent Qt does not erase the widget first, so paintEvent has to cover
// the whole exposed area. The 1 x 1 start gives image_ pixels from the beginning.
PictureSurface::PictureSurface(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoMousePropagation);
  ResizeImage(1, 1);
}

// Sizes below 1 become 1, so the image is never null. A plain colour background still counts as
// Background after a resize, since the new part gets the same fill; a picture does not.
void PictureSurface::ResizeImage(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (image_.width() == width && image_.height() == height) return;
  // Both images are 32-bit RGB: what remains is copied row by row.
  const auto resized = [this](const QImage& old, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(RgbOf(backColor_));
    const int keptWidth = std::min(w, old.width());
    for (int y = 0; y < std::min(h, old.height()); ++y)
      std::memcpy(image.scanLine(y), old.constScanLine(y), keptWidth * sizeof(QRgb));
    return image;
  };
  // What the image kept of a picture is no longer that picture.
  if (holds_ == Holds::Picture || !backgroundPicture_.isNull()) holds_ = Holds::Drawing;
  image_ = resized(image_, width, height);
  if (!image2x_.isNull()) image2x_ = resized(image2x_, 2 * width, 2 * height);
}

// This query can change the surface: on a zoomed screen it creates image2x_. Once made, the
// doubled image is kept even if the widget moves to a plain screen.
bool PictureSurface::KeepsDoubled() {
  if (image2x_.isNull() && UsesDoubled(devicePixelRatioF())) KeepDoubled();
  return !image2x_.isNull();
}

// Builds image2x_ from the source that holds_ names, so holds_ must describe image_ correctly
// before this runs.
void PictureSurface::KeepDoubled() {
  if (!image2x_.isNull()) return;
  switch (holds_) {
    case Holds::Background:
      image2x_ = QImage(image_.size() * 2, QImage::Format_RGB32);
      ClearImage(image2x_, backgroundPicture_.isNull() ? QImage() : backgroundPicture_.Doubled());
      break;
    case Holds::Picture:
      image2x_ = picture_.Doubled().convertToFormat(QImage::Format_RGB32);
      break;
    // Drawings exist only as plain pixels, so there is nothing sharper to start from.
    case Holds::Drawing:
      image2x_ = PixelDoubled(image_);
      break;
  }
}

void PictureSurface::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
  ResizeImage(width, height);
  update();
}

// Leaves the image as it is; the colour shows with the next Clear, in area added by a resize and
// beyond the image in paintEvent.
void PictureSurface::SetBackColor(ColorWord color) {
  backColor_ = color;
}

void PictureSurface::SetBackgroundPicture(const SharpImage& picture) {
  if (picture.isNull()) {
    backgroundPicture_ = SharpImage();
    return;
  }
  // Converting here spares each Clear the work. The captured copy shares its doubled picture with
  // the caller's, and reading that still waits until it is asked for.
  backgroundPicture_ = SharpImage(picture.x1.convertToFormat(QImage::Format_RGB32),
                                  [picture] { return picture.Doubled().convertToFormat(QImage::Format_RGB32); });
}

void PictureSurface::Clear() {
  // Set before KeepsDoubled, which may build the doubled image according to holds_.
  holds_ = Holds::Background;
  picture_ = SharpImage();
  ClearImage(image_, backgroundPicture_.x1);
  if (KeepsDoubled()) ClearImage(image2x_, backgroundPicture_.isNull() ? QImage() : backgroundPicture_.Doubled());
  update();
}

void PictureSurface::ClearImage(QImage& image, const QImage& background) const {
  image.fill(RgbOf(backColor_));
  if (background.isNull()) return;
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, background);
}

void PictureSurface::SetPicture(const SharpImage& picture) {
  if (picture.isNull()) return;
  // Asked while holds_ and picture_ still describe the old image, because the call may build
  // image2x_ from them.
  const bool doubled = KeepsDoubled();
  holds_ = Holds::Picture;
  picture_ = picture;
  image_ = picture.x1.convertToFormat(QImage::Format_RGB32);
  image2x_ = doubled ? picture.Doubled().convertToFormat(QImage::Format_RGB32) : QImage();
  resize(image_.size());
  update();
}

bool PictureSurface::LoadPicture(const QString& path) {
  SharpImage picture = ReadSharpPictureFile(path);
  if (picture.isNull()) return false;
  SetPicture(picture);
  return true;
}

// `paint` runs twice when a doubled image is kept, so it must draw the same thing each time.
void PictureSurface::Paint(const std::function<void(QPainter&)>& paint) {
  holds_ = Holds::Drawing;
  {
    // The inner scope ends this painter before KeepsDoubled may read image_.
    QPainter painter(&image_);
    paint(painter);
  }
  if (KeepsDoubled()) {
    QPainter painter(&image2x_);
    painter.scale(2, 2);
    paint(painter);
  }
  update();
}

void PictureSurface::CopyFrom(const SharpImage& source, int sourceX, int sourceY, int width,
                              int height, int destX, int destY) {
  const QRect changed = CopyOpaque(image_, source.x1, sourceX, sourceY, width, height, destX, destY);
  if (changed.isEmpty()) return;
  holds_ = Holds::Drawing;
  // If the doubled image starts here, it is first made from the already changed image_, then the
  // area is overwritten with the sharp pixels. A 10 x 5 area at (3, 4) becomes 20 x 10 at (6, 8).
  if (KeepsDoubled())
    CopyOpaque(image2x_, source.Doubled(), 2 * sourceX, 2 * sourceY, 2 * width, 2 * height, 2 * destX, 2 * destY);
  update(changed);
}

// The 64-bit result keeps -1 apart from the colour words, which run from 0 to 0xFFFFFF here; a
// pure red pixel gives 255.
std::int64_t PictureSurface::Point(int x, int y) const {
  if (!image_.valid(x, y)) return -1;
  return WordOf(image_.pixel(x, y));
}

void PictureSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const qreal ratio = devicePixelRatioF();
  // Both tests are needed, since a doubled image may be kept while the screen is plain.
  if (KeepsDoubled() && UsesDoubled(ratio)) {
    // At exactly 2 each image pixel meets one device pixel, so smoothing is used only at ratios
    // such as 1.5.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != 2.0);
    painter.drawImage(QRectF(area), image2x_, QRectF(2 * area.x(), 2 * area.y(), 2 * area.width(), 2 * area.height()));
  } else {
    painter.drawImage(area.topLeft(), image_, area);
  }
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
  // A move reports all buttons held down, while press and release report the one that changed.
  emit MouseMove(ButtonMaskOf(event->buttons()), ShiftMaskOf(event->modifiers()), p.x(), p.y());
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseUp(ButtonCodeOf(event->button()), ShiftMaskOf(event->modifiers()), p.x(), p.y());
  // A click needs a press on the surface and the last button released inside it. With left and
  // right down, releasing right gives no Click; releasing left afterwards does. MouseUp comes
  // before Click.
  const bool clicked = pressedInside_ && rect().contains(p) && event->buttons() == Qt::NoButton;
  if (event->buttons() == Qt::NoButton) pressedInside_ = false;
  if (clicked) emit Click();
}

// Bits add up, so left and right together give 3; other buttons add nothing.
int ButtonMaskOf(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= 1;
  if (buttons & Qt::RightButton) mask |= 2;
  if (buttons & Qt::MiddleButton) mask |= 4;
  return mask;
}

int ButtonCodeOf(Qt::MouseButton button) { return ButtonMaskOf(Qt::MouseButtons(button)); }

// Shift with Alt gives 5.
int ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= 1;
  if (modifiers & Qt::ControlModifier) mask |= 2;
  if (modifiers & Qt::AltModifier) mask |= 4;
  return mask;
}

}  // namespace pomavert
