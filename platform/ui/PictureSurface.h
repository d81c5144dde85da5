// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QImage>
#include <QString>
#include <QWidget>

#include "platform/ui/ColorWord.h"
#include "platform/ui/SharpImage.h"

class QPainter;

namespace pomavert {

// A picture on a window that keeps a persistent image: whatever is drawn
// into it stays, readable and drawable, while the widget is hidden or
// covered, and the screen shows it after Refresh. Clear brings back the
// background colour and, if there is one, the background picture.
// A disabled surface receives no mouse events: they are dropped, and they
// do not reach the window behind it either.
// On a screen of more than one device pixel to a pixel the surface also
// keeps the same image at twice the size, drawn from the doubled pictures,
// and shows that one. It starts keeping it the first time it is drawn or
// shown on such a screen: the background or the picture it holds, sharp,
// or, once something was drawn on it, the plain image with every pixel
// doubled until that is drawn again. On a plain screen it keeps none, which
// spares the reading of the doubled pictures and a fourfold copy of every
// drawing.
class PictureSurface : public QWidget {
  Q_OBJECT

 public:
  explicit PictureSurface(QWidget* parent = nullptr);

  // Place and size in the parent's pixels; the image takes the new size,
  // keeping what it holds in the part that remains.
  void SetBounds(int left, int top, int width, int height);

  void SetBackColor(ColorWord color);
  ColorWord BackColor() const { return backColor_; }
  // The background picture drawn at (0, 0) by Clear; a null image removes it.
  void SetBackgroundPicture(const SharpImage& picture);
  const QImage& BackgroundPicture() const { return backgroundPicture_.x1; }

  // Background colour, then the background picture; the screen follows.
  void Clear();

  // Replaces the image by a picture; the surface takes the picture's size.
  void SetPicture(const SharpImage& picture);
  // Loads a picture file (BMP or PNG) as the image, as SetPicture does, with
  // its "@2x" twin beside it when there is one. False, and nothing changed,
  // when the file cannot be read.
  bool LoadPicture(const QString& path);

  // The persistent image (always 32-bit RGB). Draw into Image() and call
  // Refresh to show the change.
  QImage& Image() {
    holds_ = Holds::Drawing;
    return image_;
  }
  const QImage& Image() const { return image_; }
  // The same image at twice the size, a null image while the surface keeps
  // none. Whoever draws into Image() draws into this one too, in step, when
  // KeepsDoubled() says so.
  QImage& Image2x() { return image2x_; }
  const QImage& Image2x() const { return image2x_; }
  // Whether the surface keeps the doubled image; it starts to, as said
  // above, if its screen now has more than one device pixel to a pixel.
  bool KeepsDoubled();
  // Keeps the doubled image from now on, whatever the screen.
  void KeepDoubled();

  // Paints with `paint` on the image and, when the surface keeps one, on the
  // doubled image at twice the scale, then shows the change. Painting in
  // whole pixels (fillRect) gives the doubled image exact 2 x 2 blocks.
  void Paint(const std::function<void(QPainter&)>& paint);
  // Opaque copy of a rectangle of another picture, then a refresh.
  void CopyFrom(const SharpImage& source, int sourceX, int sourceY, int width, int height,
                int destX, int destY);

  // Colour word of one pixel of the image; -1 outside the image.
  std::int64_t Point(int x, int y) const;

  // Shows the image as it is now.
  void Refresh() { update(); }

 signals:
  // Button and Shift are bit masks (1 left, 2 right, 4 middle; 1 shift,
  // 2 control, 4 alt); X and Y in the surface's pixels.
  void MouseDown(int button, int shift, int x, int y);
  void MouseMove(int button, int shift, int x, int y);
  void MouseUp(int button, int shift, int x, int y);
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ResizeImage(int width, int height);
  void ClearImage(QImage& image, const QImage& background) const;

  // What the image holds: the background Clear left, the picture SetPicture
  // set, or anything else drawn on it since.
  enum class Holds { Background, Picture, Drawing };
  Holds holds_ = Holds::Background;
  SharpImage picture_;
  QImage image_;
  QImage image2x_;
  SharpImage backgroundPicture_;
  ColorWord backColor_ = kSystemButtonFace;
  bool pressedInside_ = false;
};

// The mouse masks of a Qt event, as the surfaces and buttons report them.
int ButtonMaskOf(Qt::MouseButtons buttons);
int ButtonCodeOf(Qt::MouseButton button);
int ShiftMaskOf(Qt::KeyboardModifiers modifiers);

}  // namespace pomavert
