// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a ButtonEx paints a state: the skin look or the classic 3-D look, the
// picture on the face, the caption, and the focus rectangle.
#include <QPainter>

#include "render/ButtonEx.h"
#include "render/MaskedCopy.h"

namespace pomavert {

namespace {

// The borders of a 3-D edge, as the desktop names them.
constexpr int kRaisedOuter = 1;
constexpr int kSunkenOuter = 2;
constexpr int kRaisedInner = 4;
constexpr int kSunkenInner = 8;
constexpr int kEdgeRaised = kRaisedOuter | kRaisedInner;
constexpr int kEdgeSunken = kSunkenOuter | kSunkenInner;

// One ring of a 3-D edge: light on the top and left, dark on the bottom and right.
void DrawRing(QPainter& painter, const QRect& r, ColorWord topLeft, ColorWord bottomRight) {
  if (r.width() < 1 || r.height() < 1) return;
  painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), ColorOf(topLeft));
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), ColorOf(topLeft));
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ColorOf(bottomRight));
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), ColorOf(bottomRight));
}

// The outer border (if any) lies on the rectangle's edge and the inner one
// inside it; a lone border of either kind lies on the edge.
void DrawEdge(QPainter& painter, QRect r, int edge) {
  if (edge & (kRaisedOuter | kSunkenOuter)) {
    if (edge & kRaisedOuter) DrawRing(painter, r, kSystemLight, kSystemDarkShadow);
    if (edge & kSunkenOuter) DrawRing(painter, r, kSystemButtonShadow, kSystemButtonHighlight);
    r.adjust(1, 1, -1, -1);
  }
  if (edge & kRaisedInner) DrawRing(painter, r, kSystemButtonHighlight, kSystemButtonShadow);
  if (edge & kSunkenInner) DrawRing(painter, r, kSystemDarkShadow, kSystemLight);
}

// The caption as shown: "&&" is one "&", a single "&" underlines the next
// character (its index in the shown text, or -1).
struct PrefixText {
  QString shown;
  qsizetype underlined = -1;
};

PrefixText ParsePrefixText(const QString& caption) {
  PrefixText text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && text.underlined < 0) text.underlined = text.shown.size();
    }
    text.shown += caption[i];
  }
  return text;
}

void DrawPrefixText(QPainter& painter, const PrefixText& text, int x, int y, QColor colour) {
  const QFontMetrics metrics = painter.fontMetrics();
  painter.setPen(colour);
  painter.drawText(x, y + metrics.ascent(), text.shown);
  if (text.underlined < 0) return;
  const int left = x + metrics.horizontalAdvance(text.shown.left(text.underlined));
  const int width = metrics.horizontalAdvance(text.shown.at(text.underlined));
  painter.fillRect(QRect(left, y + metrics.ascent() + 1, width, 1), colour);
}

// One of a face's pictures: the one for the pressed, over, disabled or
// focused face when that is set (an empty picture counts as set), else the
// one of the up face.
const PictureRef& ForFace(ButtonFace face, const PictureRef& up, const PictureRef& pressed,
                          const PictureRef& over, const PictureRef& disabled, const PictureRef& focused) {
  const PictureRef* chosen = &up;
  switch (face) {
    case ButtonFace::Pressed: chosen = &pressed; break;
    case ButtonFace::Over: chosen = &over; break;
    case ButtonFace::Disabled: chosen = &disabled; break;
    case ButtonFace::Focused: chosen = &focused; break;
    default: break;
  }
  return IsSet(*chosen) ? *chosen : up;
}

}  // namespace

const PictureRef& ButtonEx::SkinOf(ButtonFace face) const {
  return ForFace(face, skinUp_, skinDown_, skinOver_, skinDisabled_, skinFocus_);
}

const PictureRef& ButtonEx::FacePictureOf(ButtonFace s) const {
  return ForFace(s, picture_, pictureDown_, pictureOver_, pictureDisabled_, pictureFocus_);
}

void ButtonEx::ClearSurface(bool seeThrough) {
  if (surface_.size() != size()) surface_ = QImage(size().expandedTo({1, 1}), QImage::Format_ARGB32);
  surface_.fill(seeThrough ? QColor(Qt::transparent) : ColorOf(backColor_));
}

bool ButtonEx::UsesSkinLook() const { return IsSet(skinUp_) && appearance_ == 2; }

// A disabled button shows its disabled face whatever is asked; the up face
// of a focused button is its focused face.
ButtonFace ButtonEx::SkinFaceFor(ButtonFace s) const {
  if (!enabled_) return ButtonFace::Disabled;
  if (focusLook_ && s == ButtonFace::Up) return ButtonFace::Focused;
  return s;
}

// The button takes the size of the skin it shows. True when the size
// changed: like any change of size, that paints the up state. A button its
// window holds at another size keeps that size.
bool ButtonEx::TakeSkinSize(const QImage& skin) {
  if (skin.isNull() || skin.size() == size()) return false;
  ++ownResize_;
  resize(skin.size());
  --ownResize_;
  return size() == skin.size();
}

// What a paint leaves is settled first (the state, the size); the drawing
// after it only fills the surface.
void ButtonEx::DrawButton(ButtonFace s) {
  if (lastHoverEvent_ == HoverEvent::MouseExit && s == ButtonFace::Pressed) return;
  if (drawingHeld_) {
    heldFace_ = s;
    return;
  }
  if (UsesSkinLook()) {
    const QImage skin = *SkinOf(SkinFaceFor(s));
    if (TakeSkinSize(skin)) {
      DrawButton(ButtonFace::Up);
      return;
    }
    buttonState_ = enabled_ ? s : ButtonFace::Disabled;
    shownSkin_ = skin;
    ClearSurface(true);
    DrawSkinFace(skin);
  } else {
    buttonState_ = s;
    shownSkin_ = QImage();
    ClearSurface(false);
    DrawStandardFace(s);
  }
  DrawFacePicture(s);
  DrawCaption(s);
  ClearSeeThroughPixels(surface_, shownSkin_);
  // The doubled face waits for a screen that shows it (see paintEvent).
  if (UsesDoubled(devicePixelRatioF()))
    PaintDoubledSurface(s);
  else
    surface2x_ = QImage();
  update();
}

void ButtonEx::AddDoubledSkin(const SharpImage& picture) {
  if (!picture.isNull()) doubledSkins_.insert(picture.x1.cacheKey(), picture);
}

// The face at twice the size: the plain face with every pixel doubled, or,
// over a skin that has a doubled painting, that skin with the caption
// written again at the larger size.
void ButtonEx::PaintDoubledSurface(ButtonFace s) {
  surface2x_ = surface_.scaled(surface_.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const auto twin = doubledSkins_.constFind(shownSkin_.cacheKey());
  if (shownSkin_.isNull() || twin == doubledSkins_.cend() || !holderPicture_.isNull()) return;
  surface2x_.setDevicePixelRatio(2);
  {
    QPainter painter(&surface2x_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(0, 0, shownSkin_.width(), shownSkin_.height()), twin->Doubled());
  }
  DrawCaptionOn(surface2x_, s);
  surface2x_.setDevicePixelRatio(1);
  ClearSeeThroughPixels(surface2x_, twin->Doubled());
}

void ButtonEx::DrawStandardFace(ButtonFace s) {
  const bool thin = borderStyle_ == 3 || borderStyle_ == 4;
  const int raised = thin ? kRaisedInner : kEdgeRaised;
  const int sunken = thin ? kSunkenOuter : kEdgeSunken;
  const QRect r(0, 0, width(), height());
  QPainter painter(&surface_);
  switch (s) {
    case ButtonFace::Pressed:
      DrawEdge(painter, r, sunken);
      break;
    case ButtonFace::Up:
      if (appearance_ == 1) {
        DrawEdge(painter, r, raised);
      } else if (appearance_ == 0 && borderStyle_ == 4) {
        const QColor grey = ColorOf(kSystemGrayText);
        const int w = width(), h = height();
        painter.fillRect(QRect(0, 0, w - 1, 1), grey);
        painter.fillRect(QRect(0, 0, 1, h), grey);
        painter.fillRect(QRect(w - 1, 0, 1, h), grey);
        painter.fillRect(QRect(0, h - 1, w - 1, 1), grey);
      }
      break;
    case ButtonFace::Over:
      DrawEdge(painter, r, raised);
      break;
    default:
      break;  // the focus is not shown in this look
  }
}

void ButtonEx::DrawSkinFace(const QImage& skin) {
  if (skin.isNull()) return;
  QPainter painter(&surface_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, skin);
}

void ButtonEx::DrawFacePicture(ButtonFace s) {
  if (!enabled_) s = ButtonFace::Disabled;
  const PictureRef& chosen = FacePictureOf(s);
  holderPicture_ = HasImage(chosen) ? *chosen : QImage();
  if (holderPicture_.isNull()) return;
  const int margin = appearance_ == 2 ? 0 : 6;
  const int press = s == ButtonFace::Pressed ? 1 : 0;
  const int left = margin + press + pictureOffsetX_;
  const int top = std::max(margin, height() / 2 - holderPicture_.height() / 2) + press + pictureOffsetY_;
  holderPos_ = QPoint(left, top);
  BlitTransparent(holderPicture_, holderPos_, transparentColor_);
}

void ButtonEx::BlitTransparent(const QImage& source, QPoint dest, ColorWord key) {
  if (key == 0xFFFFFFFFu && source.valid(1, 1)) key = WordOf(source.pixel(1, 1));
  MaskedCopy(surface_, dest.x(), dest.y(), source.width(), source.height(), source, 0, 0, key);
}

void ButtonEx::DrawCaption(ButtonFace s) { DrawCaptionOn(surface_, s); }

// A caption with nothing to show is not measured either: the main window's
// buttons have none, and measuring wakes the fonts.
void ButtonEx::DrawCaptionOn(QImage& target, ButtonFace s) {
  const PrefixText text = ParsePrefixText(caption_);
  if (text.shown.isEmpty()) return;
  const ColorWord colour = borderStyle_ == 4 ? kSystemGrayText : foreColor_;
  const bool pressed = s == ButtonFace::Pressed;
  const int shift = IsSet(picture_) && pressed ? -1 : 0;
  QPainter painter(&target);
  painter.setFont(font_);
  const QFontMetrics metrics = painter.fontMetrics();
  const int tw = metrics.horizontalAdvance(caption_);
  const int th = metrics.height();
  const int w = width(), h = height();
  int x;
  if (!holderPicture_.isNull()) {
    const int right = holderPos_.x() + shift + holderPicture_.width();
    x = (w + right) / 2 - tw / 2;
  } else {
    x = w / 2 - tw / 2 + shift;
  }
  const int y = h / 2 - th / 2 + (pressed ? 1 : 0);
  captionPos_ = QPoint(x, y);
  if (!enabled_) {
    // Embossed: a light copy one pixel down and right under a shadow copy.
    DrawPrefixText(painter, text, x + 1, y + 1, ColorOf(kSystemButtonHighlight));
    DrawPrefixText(painter, text, x, y, ColorOf(kSystemButtonShadow));
  } else {
    DrawPrefixText(painter, text, x, y, ColorOf(colour));
  }
}

// The desktop's focus rectangle: every other pixel of the border inverted,
// so drawing it a second time takes it away again.
void ButtonEx::DrawHighlight() {
  const int w = std::min(width(), surface_.width());
  const int h = std::min(height(), surface_.height());
  auto invert = [this](int x, int y) {
    if ((x + y) % 2 != 0) return;
    surface_.setPixel(x, y, surface_.pixel(x, y) ^ 0x00FFFFFFu);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i)
        if (surface2x_.valid(2 * x + i, 2 * y + j))
          surface2x_.setPixel(2 * x + i, 2 * y + j, surface2x_.pixel(2 * x + i, 2 * y + j) ^ 0x00FFFFFFu);
  };
  for (int x = 0; x < w; ++x) {
    invert(x, 0);
    if (h > 1) invert(x, h - 1);
  }
  for (int y = 1; y < h - 1; ++y) {
    invert(0, y);
    if (w > 1) invert(w - 1, y);
  }
  update();
}

// The see-through parts of a skin: every pixel of TransparentColor is
// painted clear, so the window behind shows there. The pointer over such a
// pixel is still over the button.
void ButtonEx::ClearSeeThroughPixels(QImage& surface, const QImage& skin) {
  if (skin.isNull()) return;
  const QImage source = skin.format() == QImage::Format_RGB32 || skin.format() == QImage::Format_ARGB32
                            ? skin
                            : skin.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = RgbOf(transparentColor_) & 0x00FFFFFFu;
  const int w = std::min(surface.width(), source.width());
  const int h = std::min(surface.height(), source.height());
  for (int y = 0; y < h; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(surface.scanLine(y));
    for (int x = 0; x < w; ++x)
      if ((from[x] & 0x00FFFFFFu) == key) to[x] = qRgba(0, 0, 0, 0);
  }
}

QImage ButtonEx::FaceImage() const { return surface_.copy(); }

}  // namespace pomavert
