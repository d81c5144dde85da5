// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <array>

#include "dialogs/DialogServices.h"
#include "game/GameState.h"
#include "render/SkinnedWindow.h"

namespace pomavert {

class ButtonEx;
class ClickArea;
class PictureSurface;
struct UploadResult;

// The dialog's two pages; the opener chooses one before it shows.
enum class ShowFormType { ShowPlayerInfo, ShowUpLoad };

// The dialog of the end of a game (the name page) and of the upload of the
// high scores (the upload page), under one title strip.
class frmDialog : public SkinnedWindow {
  Q_OBJECT

 public:
  frmDialog(QWidget* owner, ShowFormType page, HighScoreMirror& scores, DialogServices services);

  ShowFormType Page() const { return page_; }
  bool Uploading() const { return uploading_; }

  // Name page: accept (the Enter key too) and cancel.
  void AcceptName();
  void CancelName();
  // Upload page: the upload button.
  void UploadPressed();

  ClickArea* picTop = nullptr;
  ButtonEx* cmdColse = nullptr;
  std::array<PictureSurface*, 3> picSkin{};  // 1 upload page, 2 name page
  QLineEdit* txtPlayInfo0 = nullptr;
  std::array<ButtonEx*, 2> cmdYesNo{};  // 0 accept, 1 cancel
  QLineEdit* txtAddress = nullptr;
  PictureSurface* picProcess = nullptr;
  ButtonEx* cmdUp = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildNamePage();
  void BuildUploadPage();
  void BringPageToFront();
  void TellUploadOutcome(const UploadResult& result);

  ShowFormType page_;
  HighScoreMirror& scores_;
  DialogServices services_;
  bool uploading_ = false;
};

}  // namespace pomavert
