// How a ButtonEx paints a state: the skin look or the classic 3-D look, the
// picture on the face, the caption, and the focus rectangle.
#include <QBitmap>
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

}  // namespace

void ButtonEx::ClearSurface() {
  if (surface_.size() != size()) surface_ = QImage(size().expandedTo({1, 1}), QImage::Format_ARGB32);
  surface_.fill(seeThrough_ ? QColor(Qt::transparent) : ColorOf(backColor_));
}

void ButtonEx::DrawButton(int s) {
  if (lastHoverEvent_ == "MouseExit" && s == 0) return;
  shownSkin_ = QImage();
  shapeWanted_ = false;
  ClearSurface();
  const bool running = true;  // a running game, never a form designer
  const bool showFocus = hasFocus_ && running;
  if (!IsSet(skinUp_) || appearance_ != 2) {
    DrawStandardFace(s);
  } else {
    DrawSkinFace(s, showFocus);
  }
  DrawFacePicture(s);
  DrawCaption(s);
  ApplyShape();
  update();
}

void ButtonEx::DrawStandardFace(int s) {
  seeThrough_ = false;
  ClearSurface();
  const bool thin = borderStyle_ == 3 || borderStyle_ == 4;
  const int raised = thin ? kRaisedInner : kEdgeRaised;
  const int sunken = thin ? kSunkenOuter : kEdgeSunken;
  const QRect r(0, 0, width(), height());
  QPainter painter(&surface_);
  switch (s) {
    case 0:
      DrawEdge(painter, r, sunken);
      break;
    case 1:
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
    case 2:
      DrawEdge(painter, r, raised);
      break;
    default:
      break;
  }
  buttonState_ = s;
}

void ButtonEx::DrawSkinFace(int s, bool showFocus) {
  buttonState_ = s;
  if (!enabled_) {
    buttonState_ = 3;
    s = 3;
  } else if (showFocus && s == 1) {
    s = 4;
  }
  seeThrough_ = true;
  ClearSurface();
  QImage face = *skinUp_;
  switch (s) {
    case 0: if (IsSet(skinDown_)) face = *skinDown_; break;
    case 2: if (IsSet(skinOver_)) face = *skinOver_; break;
    case 3: if (IsSet(skinDisabled_)) face = *skinDisabled_; break;
    case 4: if (IsSet(skinFocus_)) face = *skinFocus_; break;
    default: break;
  }
  shownSkin_ = face;
  if (face.isNull()) return;
  {
    QPainter painter(&surface_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, face);
  }
  shapeWanted_ = true;
  // The button takes its skin's size; like any change of size, that paints
  // the up state. A button its window holds at another size keeps it.
  if (face.size() != size()) {
    ++ownResize_;
    resize(face.size());
    --ownResize_;
    if (size() != face.size()) return;
    surface_ = QImage(face.size(), QImage::Format_ARGB32);
    DrawButton(1);
  }
}

void ButtonEx::DrawFacePicture(int s) {
  holderPicture_ = HasImage(picture_) ? *picture_ : QImage();
  if (!enabled_) s = 3;
  const PictureRef* chosen = &picture_;
  switch (s) {
    case 0: if (IsSet(pictureDown_)) chosen = &pictureDown_; break;
    case 2: if (IsSet(pictureOver_)) chosen = &pictureOver_; break;
    case 3: if (IsSet(pictureDisabled_)) chosen = &pictureDisabled_; break;
    case 4: if (IsSet(pictureFocus_)) chosen = &pictureFocus_; break;
    default: break;
  }
  holderPicture_ = HasImage(*chosen) ? **chosen : QImage();
  if (holderPicture_.isNull()) return;
  const int margin = appearance_ == 2 ? 0 : 6;
  const int press = s == 0 ? 1 : 0;
  const int left = margin + press + pictureOffsetX_;
  const int top = std::max(margin, height() / 2 - holderPicture_.height() / 2) + press + pictureOffsetY_;
  holderPos_ = QPoint(left, top);
  BlitTransparent(holderPicture_, holderPos_, transparentColor_);
}

void ButtonEx::BlitTransparent(const QImage& source, QPoint dest, ColorWord key) {
  if (key == 0xFFFFFFFFu && source.valid(1, 1)) key = WordOf(source.pixel(1, 1));
  MaskedCopy(surface_, dest.x(), dest.y(), source.width(), source.height(), source, 0, 0, key);
}

void ButtonEx::DrawCaption(int s) {
  const ColorWord colour = borderStyle_ == 4 ? kSystemGrayText : foreColor_;
  const int shift = IsSet(picture_) && s == 0 ? -1 : 0;
  QPainter painter(&surface_);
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
  const int y = h / 2 - th / 2 + (s == 0 ? 1 : 0);
  captionPos_ = QPoint(x, y);
  const PrefixText text = ParsePrefixText(caption_);
  if (text.shown.isEmpty()) return;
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
    if ((x + y) % 2 == 0) surface_.setPixel(x, y, surface_.pixel(x, y) ^ 0x00FFFFFFu);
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

// The see-through shape of a skin: every pixel of TransparentColor shows
// what lies behind the button, and the pointer over it is not on the button.
void ButtonEx::ApplyShape() {
  if (!shapeWanted_ || shownSkin_.isNull()) {
    if (!mask().isEmpty()) clearMask();
    shapeKey_ = -1;
    shape_ = QRegion();
    return;
  }
  const qint64 key = shownSkin_.cacheKey() ^ (static_cast<qint64>(transparentColor_) << 40);
  if (key != shapeKey_) {
    const QImage keyPixels =
        shownSkin_.createMaskFromColor(RgbOf(transparentColor_), Qt::MaskInColor);
    shape_ = QRegion(QBitmap::fromImage(keyPixels));
    shapeKey_ = key;
  }
  if (mask() != shape_) setMask(shape_);
}

QImage ButtonEx::FaceImage() const {
  QImage face = surface_.copy();
  if (!shapeWanted_) return face;
  const QRgb key = RgbOf(transparentColor_) & 0x00FFFFFFu;
  for (int y = 0; y < std::min(face.height(), shownSkin_.height()); ++y) {
    for (int x = 0; x < std::min(face.width(), shownSkin_.width()); ++x) {
      if ((shownSkin_.pixel(x, y) & 0x00FFFFFFu) == key) face.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return face;
}

}  // namespace pomavert
