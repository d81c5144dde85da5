#include "dialogs/frmDialog.h"

#include <QCloseEvent>

#include "dialogs/DialogControls.h"
#include "platform/ui/PictureSurface.h"
#include "render/ButtonEx.h"
#include "render/ClickArea.h"

namespace pomavert {
namespace {

constexpr int kNameLength = 20;

}  // namespace

frmDialog::frmDialog(QWidget* owner, ShowFormType page, HighScoreMirror& scores, DialogServices services)
    : SkinnedWindow(owner, "frmDialog", "dialog_top.png", SizeOf(layout::kDialog)),
      page_(page),
      scores_(scores),
      services_(std::move(services)) {
  picTop = MakeTitleStrip(this, ToRect(layout::kDialogTitle));
  cmdColse = MakeButton(picTop, "cmdColse", "Close");
  connect(cmdColse, &ButtonEx::Click, this, &QWidget::close);
  SetCloseButton(cmdColse);
  BuildUploadPage();
  BuildNamePage();
  BringPageToFront();
}

void frmDialog::BuildNamePage() {
  picSkin[2] = MakeDialogPage(this, "dialog_name.png");
  txtPlayInfo0 = MakeTextBox(picSkin[2], ToRect(layout::kNameBox), kNameLength);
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
