// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmDialog.h"

#include <QCloseEvent>
#include <QValidator>

#include "dialogs/DialogControls.h"
#include "platform/ui/PictureSurface.h"
#include "render/ButtonEx.h"
#include "render/ClickArea.h"
#include "scores/PlayerName.h"

namespace pomavert {
namespace {

// Refuses an edit that would make the name longer than 20 characters as a
// person counts them (the box's own limit counts UTF-16 units, so an emoji
// would count twice).
class NameLengthValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return CountCharacters(input) <= kNameCharacters ? Acceptable : Invalid;
  }
};

}  // namespace

frmDialog::frmDialog(QWidget* owner, ShowFormType page, HighScoreMirror& scores, DialogServices services)
    : SkinnedWindow(owner, "frmDialog", "dialog_top.png", SizeOf(layout::kDialog)),
      page_(page),
      scores_(scores),
      services_(std::move(services)) {
  picTop = MakeTitleStrip(this, ToRect(layout::kDialogTitle));
  cmdColse = MakeButton(picTop, "cmdColse", QT_TRANSLATE_NOOP("Buttons", "Close"));
  connect(cmdColse, &ButtonEx::Click, this, &QWidget::close);
  SetCloseButton(cmdColse);
  BuildUploadPage();
  BuildNamePage();
  BringPageToFront();
}

void frmDialog::BuildNamePage() {
  picSkin[2] = MakeDialogPage(this, "dialog_name.png");
  txtPlayInfo0 = MakeTextBox(picSkin[2], ToRect(layout::kNameBox));
  txtPlayInfo0->setValidator(new NameLengthValidator(txtPlayInfo0));
  cmdYesNo[0] = MakeButton(picSkin[2], "cmdYesNo", {}, 0);
  cmdYesNo[1] = MakeButton(picSkin[2], "cmdYesNo", {}, 1);
  connect(cmdYesNo[0], &ButtonEx::Click, this, &frmDialog::AcceptName);
  connect(cmdYesNo[1], &ButtonEx::Click, this, &frmDialog::CancelName);
}

void frmDialog::BringPageToFront() {
  const bool name = page_ == ShowFormType::ShowPlayerInfo;
  PictureSurface* front = picSkin[name ? 2 : 1];
  picSkin[name ? 1 : 2]->hide();
  front->show();
  front->raise();
  if (name) {
    txtPlayInfo0->setText(QString::fromStdString(scores_.PlayerName));
    SetDefaultButton(cmdYesNo[0]);
    // A player who presses Escape to get rid of the page means Cancel: the
    // result must not go in under whoever played before.
    SetEscapeButton(cmdYesNo[1]);
    setFocusProxy(txtPlayInfo0);
  } else {
    SetDefaultButton(cmdUp);
    setFocusProxy(txtAddress);
  }
  focusProxy()->setFocus();
}

// An empty name is refused and the page stays; anything else, blanks only
// included, is taken as typed.
void frmDialog::AcceptName() {
  if (txtPlayInfo0->text().isEmpty()) {
    services_.messages.Show(this, kEnterNameMessage);
    return;
  }
  scores_.PlayerName = txtPlayInfo0->text().toStdString();
  close();
}

void frmDialog::CancelName() {
  scores_.PlayerName.clear();
  close();
}

// Half-way through an upload the dialog stays: the file is being rewritten.
void frmDialog::closeEvent(QCloseEvent* event) {
  if (uploading_) {
    event->ignore();
    return;
  }
  SkinnedWindow::closeEvent(event);
}

}  // namespace pomavert
