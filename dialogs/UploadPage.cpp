// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The upload page of frmDialog: the address, the progress bar and the
// upload button.
#include <QCoreApplication>

#include "dialogs/ProgressBar.h"
#include "dialogs/DialogControls.h"
#include "dialogs/MessageTexts.h"
#include "dialogs/frmDialog.h"
#include "platform/ui/PictureSurface.h"
#include "render/ButtonEx.h"
#include "scores/Upload.h"

namespace pomavert {
namespace {

constexpr ColorWord kBarGrey = 0xE0E0E0;

// Paint events go through so the bar shows; clicks and keys wait.
void ShowPaintsOnly() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

void frmDialog::BuildUploadPage() {
  picSkin[1] = MakeDialogPage(this, "dialog_upload.png");
  txtAddress = MakeTextBox(picSkin[1], ToRect(layout::kAddressBox));
  picProcess = MakeSurface(picSkin[1], layout::kProgressBar);
  picProcess->SetBackColor(kBarGrey);
  ClearProgressBar(*picProcess);
  cmdUp = MakeButton(picSkin[1], "cmdUp");
  connect(cmdUp, &ButtonEx::Click, this, &frmDialog::UploadPressed);
}

void frmDialog::UploadPressed() {
  if (uploading_) return;
  const std::string address = txtAddress->text().toStdString();
  if (address.empty()) {
    services_.messages.Show(this, kEnterAddressMessage);
    return;
  }
  uploading_ = true;
  const UploadResult result =
      UploadScores(services_.files, {services_.scoreServer, address, kUploadTimeLimit}, [this](int step) {
        // Drawn over what the bar shows: a second upload starts from the
        // full bar of the first.
        DrawGradient(*picProcess, step);
        ShowPaintsOnly();
        if (step == 1) ShowPaintsOnly();
      });
  uploading_ = false;
  TellUploadOutcome(result);
}

void frmDialog::TellUploadOutcome(const UploadResult& result) {
  if (const QString text = UploadOutcomeText(result); !text.isEmpty()) services_.messages.Show(this, {text});
}

}  // namespace pomavert
