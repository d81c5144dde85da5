// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DialogControls.h"

#include <QMouseEvent>

#include "platform/ui/ColorWord.h"
#include "platform/ui/PictureSurface.h"
#include "render/BuiltInPictures.h"
#include "render/SkinnedWindow.h"
#include "render/StoredButtons.h"

namespace pomavert {
namespace {

// Builds the pieces the dialogs share: picture pages, text boxes filled with the colour below, and
// a label that reports clicks. A page comes back hidden, so its caller has to show it.
constexpr ColorWord kWellColour = 0xC0E0E9;  // red E9, green E0, blue C0

}  // namespace

PictureSurface* MakeDialogPage(QWidget* parent, const char* picture) {
  auto* page = SkinnedWindow::MakeSurface(parent, layout::kDialogPage);
  page->SetBackgroundPicture(BuiltInSharpPicture(picture, SizeOf(layout::kDialogPage)));
  page->Clear();
  page->hide();
  return page;
}

QLineEdit* MakeTextBox(QWidget* parent, const QRect& place, int maxLength) {
  auto* box = new QLineEdit(parent);
  box->setGeometry(place);
  box->setAlignment(Qt::AlignCenter);
  box->setFont(StoredButtonFont());
  box->setFrame(false);
  // setMaxLength(0) would let no text in at all, so for 0 the call is skipped and Qt's own default
  // limit stays.
  if (maxLength > 0) box->setMaxLength(maxLength);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, ColorOf(kWellColour));
  palette.setColor(QPalette::Text, Qt::black);
  box->setPalette(palette);
  return box;
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Both the position and rect() are in the label's own coordinates, so a press that is dragged
  // off the label and released outside does not count.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}

}  // namespace pomavert
