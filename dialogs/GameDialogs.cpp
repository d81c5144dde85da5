// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/GameDialogs.h"

#include "dialogs/frmDialog.h"
#include "dialogs/frmTopList.h"

namespace pomavert {

// Each window here lives on the stack for one modal run, and answers pass through the shared
// scores or are read from the window after ShowModal returns.
void GameDialogs::AskName() {
  frmDialog dialog(mainWindow_, ShowFormType::ShowPlayerInfo, scores_, services_);
  dialog.ShowModal();
}

std::optional<Replay> GameDialogs::ShowTopList() {
  bool upload = false;
  std::optional<Replay> watch;
  {
    // The inner block destroys the list before the upload page opens, so both answers are copied
    // out first.
    frmTopList list(mainWindow_, game_, scores_, services_);
    list.ShowModal();
    upload = list.UploadChosen();
    watch = list.ChosenReplay();
  }
  if (upload) ShowUploadPage();
  return watch;
}

void GameDialogs::ShowUploadPage() {
  frmDialog dialog(mainWindow_, ShowFormType::ShowUpLoad, scores_, services_);
  dialog.ShowModal();
}

}  // namespace pomavert
