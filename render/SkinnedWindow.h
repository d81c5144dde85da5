// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "assets/WindowLayout.h"
#include "platform/ui/SharpImage.h"

namespace pomavert {

// A place of the shared window layout as the toolkit's rectangle and size.
inline QRect ToRect(const layout::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }
inline QSize SizeOf(const layout::Rect& r) { return QSize(r.width, r.height); }

class ButtonEx;
class ClickArea;
class PictureSurface;

// What every window of the game shares: no frame of the platform's, its own
// background picture, a title strip that moves it, Escape for its close
// button and Enter for its default button. A window with an owner is a
// dialog of that owner: centred on it, modal over it when shown with
// ShowModal, and kept out of the task bar.
class SkinnedWindow : public QWidget {
  Q_OBJECT

 public:
  // `window` is the game's name of the window ("frmMsg"); its buttons' skins
  // carry that name. `background` names a built-in picture of `size`.
  SkinnedWindow(QWidget* owner, const QString& window, const QString& background, QSize size);

  // Centred on the owner, or on the screen without one.
  void CentreOnOwner();
  // Shows the window modal, centred on its owner, and returns when it has
  // closed.
  void ShowModal();

  // A title strip over the window (or over `parent`, a control of it): the
  // left button dragging it moves the window one to one with the pointer.
  ClickArea* MakeTitleStrip(QWidget* parent, const QRect& place);
  // A picture surface on `parent` in its place.
  static PictureSurface* MakeSurface(QWidget* parent, const layout::Rect& place);
  // The game's icon at the left end of the title strip.
  ClickArea* MakeTitleIcon();
  // One of the game's stored buttons, by this window's name, in its place.
  ButtonEx* MakeButton(QWidget* parent, const QString& control, const QString& tip = {}, int index = -1);

  // Escape presses the close button, or the button given as the one that
  // turns the window down; Enter presses the button that has the focus,
  // else the default button.
  void SetCloseButton(ButtonEx* button) { closeButton_ = button; }
  void SetEscapeButton(ButtonEx* button) { escapeButton_ = button; }
  void SetDefaultButton(ButtonEx* button);

  // Makes the window `extra` pixels taller than its picture: the picture's
  // rows from `fromRow` on move down, and the row above them fills the gap.
  void GrowDownward(int extra, int fromRow);
  int GrownBy() const { return grownBy_; }

  // The pointer went down on, or moved over, the title strip (button masks
  // as the strip reports them, positions in the strip's pixels).
  void StartTitleDrag(int button, int x, int y);
  void DragTitle(int buttons, int x, int y);

 signals:
  // The window has closed (hidden); a modal show returns.
  void Closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  static void Press(ButtonEx* button);

  QString window_;
  SharpImage background_;
  QPoint dragStart_;
  ButtonEx* closeButton_ = nullptr;  // children of the window
  ButtonEx* defaultButton_ = nullptr;
  ButtonEx* escapeButton_ = nullptr;  // the close button when none is given
  QSize pictureSize_;
  int grownBy_ = 0;
  int growFrom_ = 0;
};

}  // namespace pomavert
