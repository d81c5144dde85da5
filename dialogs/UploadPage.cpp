// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The upload page of frmDialog: the address, the progress bar and the
// upload button.
#include <QCoreApplication>

#include "dialogs/ProgressBar.h"
#include "dialogs/DialogControls.h"
#include "dialogs/frmDialog.h"
#include "platform/ui/PictureSurface.h"
#include "render/ButtonEx.h"
#include "scores/Upload.h"

namespace pomavert {
namespace {

constexpr ColorWord kBarGrey = 0xE0E0E0;

// Paint events go through so the bar shows; clicks and keys wait.
void ShowPaintsOnly() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

QString UnsentText(int notSent) {
  return notSent == 1 ? QStringLiteral("1 score was not sent; it will go with the next upload.")
                      : QString::number(notSent) + " scores were not sent; they will go with the next upload.";
}

QString Sentence(const std::string& text) {
  QString sentence = QString::fromStdString(text);
  if (!sentence.endsWith('.')) sentence += '.';
  return sentence;
}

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
        if (step == 1) ClearProgressBar(*picProcess);
        DrawGradient(*picProcess, step);
        ShowPaintsOnly();
        if (step == 1) ShowPaintsOnly();
      });
  uploading_ = false;
  TellUploadOutcome(result);
}

// A complete upload leaves the full bar to speak for itself.
void frmDialog::TellUploadOutcome(const UploadResult& result) {
  switch (result.Outcome) {
    case UploadOutcome::Completed:
      return;
    case UploadOutcome::Refused:
      services_.messages.Show(this, {QString::fromStdString(result.Reason)});
      return;
    case UploadOutcome::Interrupted:
    case UploadOutcome::FileNotSaved:
      services_.messages.Show(this, {UnsentText(result.NotSent) + " " + Sentence(result.Reason)});
      return;
  }
}

}  // namespace pomavert
