// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QHash>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/ui/ColorWord.h"
#include "platform/ui/SharpImage.h"

namespace pomavert {

// A picture property: nothing (std::nullopt), or a picture that may be
// empty (a null QImage) or hold an image.
using PictureRef = std::optional<QImage>;
inline bool IsSet(const PictureRef& picture) { return picture.has_value(); }
inline bool HasImage(const PictureRef& picture) { return picture && !picture->isNull(); }

// The faces a button paints, by their stored numbers (Value holds one).
enum class ButtonFace : int {
  Pressed = 0,  // the left button went down on it, or moves over it held
  Up = 1,       // at rest
  Over = 2,     // the pointer moves over it with no button held
  Disabled = 3,  // Enabled is false (skin look)
  Focused = 4,  // up, with the keyboard focus or as the default button (skin look)
};

// The last of MouseEnter and MouseExit raised, so each is raised once per crossing.
enum class HoverEvent { None, MouseEnter, MouseExit };

// The skinned push button behind every button of the program. It shows one
// of its skins (up, over, down) or, without skins, a classic 3-D face, and
// reports the pointer entering and leaving it, moves, presses, releases and
// clicks as signals.
//
// The whole rectangle of the button is its own for the pointer, corners
// included: the see-through corners of a skin are painted clear rather than
// cut out of the widget, so crossing one is not leaving the button.
//
// Enabled and HasFocus are the button's own properties; the toolkit's
// setEnabled, isEnabled and hasFocus are hidden so that no caller reaches
// past them by accident.
class ButtonEx : public QWidget {
  Q_OBJECT

 public:
  explicit ButtonEx(QWidget* parent = nullptr);

  // A new button that `setUp` changes before it is first drawn, drawn once
  // when setUp returns. Setting up a stored button changes some thirty
  // properties, each of which would draw the button again, the first ones
  // with the default caption and so with the fonts.
  static ButtonEx* MakeSetUp(QWidget* parent, const std::function<void(ButtonEx&)>& setUp);

  // Properties with their defaults: Appearance 1, BackColor system button
  // face, BorderStyle 1, Caption "ButtonEx1", Enabled true, ForeColor system
  // button text, Font the parent's, MousePointer 0, pictures none,
  // PictureOffsetX/Y 0, ToolTipText "", TransparentColor pure blue, Value 1.
  int Appearance() const { return appearance_; }
  void SetAppearance(int value);
  ColorWord BackColor() const { return backColor_; }
  void SetBackColor(ColorWord value);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int value);
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& value);
  // The character after the caption's first single "&"; null if none yet.
  QChar AccessKey() const { return accessKey_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  ColorWord ForeColor() const { return foreColor_; }
  void SetForeColor(ColorWord value);
  const QFont& Font() const { return font_; }
  void SetFont(const QFont& value);
  const PictureRef& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(const PictureRef& value);
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int value);
  const PictureRef& Picture() const { return picture_; }
  void SetPicture(const PictureRef& value);
  const PictureRef& PictureDisabled() const { return pictureDisabled_; }
  void SetPictureDisabled(const PictureRef& value) { pictureDisabled_ = value; }
  const PictureRef& PictureDown() const { return pictureDown_; }
  void SetPictureDown(const PictureRef& value) { pictureDown_ = value; }
  const PictureRef& PictureFocus() const { return pictureFocus_; }
  void SetPictureFocus(const PictureRef& value) { pictureFocus_ = value; }
  const PictureRef& PictureOver() const { return pictureOver_; }
  void SetPictureOver(const PictureRef& value) { pictureOver_ = value; }
  int PictureOffsetX() const { return pictureOffsetX_; }
  void SetPictureOffsetX(int value);
  int PictureOffsetY() const { return pictureOffsetY_; }
  void SetPictureOffsetY(int value);
  const PictureRef& SkinDisabled() const { return skinDisabled_; }
  void SetSkinDisabled(const PictureRef& value);
  const PictureRef& SkinDown() const { return skinDown_; }
  void SetSkinDown(const PictureRef& value);
  const PictureRef& SkinFocus() const { return skinFocus_; }
  void SetSkinFocus(const PictureRef& value);
  const PictureRef& SkinOver() const { return skinOver_; }
  void SetSkinOver(const PictureRef& value);
  const PictureRef& SkinUp() const { return skinUp_; }
  void SetSkinUp(const PictureRef& value);
  const QString& ToolTipText() const { return toolTipText_; }
  void SetToolTipText(const QString& value);
  ColorWord TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(ColorWord value);
  int Value() const { return value_; }
  void SetValue(int value);

  // The state last painted (Disabled in the skin look of a disabled
  // button, never Focused), the last of MouseEnter / MouseExit raised, and
  // whether the focused look applies: keyboard focus or the default button.
  ButtonFace ButtonState() const { return buttonState_; }
  HoverEvent LastHoverEvent() const { return lastHoverEvent_; }
  bool HasFocus() const { return focusLook_; }
  // Whether the window shows this button as its default button.
  void SetDisplayAsDefault(bool value);

  void ClearHighlight();
  // The dotted focus rectangle over the whole face.
  void DrawHighlight();
  void Refresh() { update(); }

  // Paints state s. Painting state Pressed right after the pointer left
  // does nothing.
  void DrawButton(ButtonFace s);

  // Makes picture.Doubled() the doubled painting of the skin picture.x1: where the
  // button shows that skin on a screen of more than one device pixel to a
  // pixel, it shows the doubled skin, with its caption written sharp.
  void AddDoubledSkin(const SharpImage& picture);
  // What the face shows at twice the size; a null image until the button
  // is drawn on a screen of more than one device pixel to a pixel.
  const QImage& DoubledFace() const { return surface2x_; }

  // What the face shows now (the see-through corners are transparent).
  QImage FaceImage() const;
  // The skin picture the last paint chose, or a null image in the 3-D look.
  const QImage& ShownSkin() const { return shownSkin_; }
  // Where the last paint put the caption's top-left corner; a caption with
  // nothing to show is not placed.
  QPoint CaptionPosition() const { return captionPos_; }

 signals:
  void Click();
  // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 control, 4 alt;
  // X, Y: the position in 1/1440 inch (pixels times 15 at 96 dpi).
  void MouseDown(int Button, int Shift, float X, float Y);
  void MouseEnter();
  void MouseExit();
  void MouseMove(int Button, int Shift, float X, float Y);
  void MouseUp(int Button, int Shift, float X, float Y);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  using QWidget::hasFocus;
  using QWidget::isEnabled;
  using QWidget::setDisabled;
  using QWidget::setEnabled;

  void FireMouseEnter();
  void FireMouseExit();
  void PointerLeft();
  void ApplyPointerShape();
  void UpdateShortcut();

  // A paint: first what it leaves (the state, the size), then the drawing.
  bool UsesSkinLook() const;
  ButtonFace SkinFaceFor(ButtonFace s) const;
  const PictureRef& SkinOf(ButtonFace face) const;
  const PictureRef& FacePictureOf(ButtonFace s) const;
  bool TakeSkinSize(const QImage& skin);
  void DrawStandardFace(ButtonFace s);
  struct FirstDrawingHeld {};
  ButtonEx(QWidget* parent, FirstDrawingHeld);
  // Ends the hold and draws the last face asked for during it.
  void ReleaseDrawing();

  void DrawSkinFace(const QImage& skin);
  void DrawFacePicture(ButtonFace s);
  void DrawCaption(ButtonFace s);
  void DrawCaptionOn(QImage& target, ButtonFace s);
  void PaintDoubledSurface(ButtonFace s);
  void ClearSurface(bool seeThrough);
  void ClearSeeThroughPixels(QImage& surface, const QImage& skin);
  void BlitTransparent(const QImage& source, QPoint dest, ColorWord key);
  float TwipsX(double pixels) const;
  float TwipsY(double pixels) const;

  int appearance_ = 1;
  ColorWord backColor_ = kSystemButtonFace;
  int borderStyle_ = 1;
  QString caption_ = "ButtonEx1";
  QChar accessKey_;
  bool enabled_ = true;
  ColorWord foreColor_ = kSystemButtonText;
  QFont font_;
  PictureRef mouseIcon_;
  int mousePointer_ = 0;
  PictureRef picture_, pictureDisabled_, pictureDown_, pictureFocus_, pictureOver_;
  int pictureOffsetX_ = 0;
  int pictureOffsetY_ = 0;
  PictureRef skinDisabled_, skinDown_, skinFocus_, skinOver_, skinUp_;
  QString toolTipText_;
  ColorWord transparentColor_ = 0xFF0000;
  int value_ = 1;

  HoverEvent lastHoverEvent_ = HoverEvent::None;
  ButtonFace buttonState_ = ButtonFace::Pressed;
  bool focusLook_ = false;  // HasFocus: the keyboard focus, or shown as the default button
  bool hoverTracking_ = false;  // the pointer has moved over the button and not yet left
  bool pressedInside_ = false;
  int shortcutId_ = 0;
  int ownResize_ = 0;
  // While held, DrawButton only notes the face it was asked for.
  bool drawingHeld_ = false;
  ButtonFace heldFace_ = ButtonFace::Up;

  // The surface: the drawn face, clear where the skin is see-through, and
  // the picture holder.
  QImage surface_;
  QImage surface2x_;
  QHash<qint64, SharpImage> doubledSkins_;
  QImage shownSkin_;
  QPoint captionPos_;
  QImage holderPicture_;
  QPoint holderPos_;
};

}  // namespace pomavert
