// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRect>

namespace pomavert {

class PictureSurface;

// A page of the dialog under its title strip, showing a built-in picture.
PictureSurface* MakeDialogPage(QWidget* parent, const char* picture);

// A text box of the dialog: centred text in bold Arial 9.75 on the pale
// ochre of the game's input wells, no frame of its own (the page's picture
// draws the well). A maximum length of 0 means no limit.
QLineEdit* MakeTextBox(QWidget* parent, const QRect& place, int maxLength = 0);

// A label that reports a click of the left button, as a link does.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& text, QWidget* parent);

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace pomavert
