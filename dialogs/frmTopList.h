// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <array>

#include "common/Levels.h"
#include "dialogs/DialogServices.h"
#include "game/GameState.h"
#include "render/SkinnedWindow.h"
#include "scores/TopList.h"

namespace pomavert {

class ButtonEx;
class ClickArea;
class PictureSurface;

// The high score window: one page of eight rows per level (rank, name,
// score, date, playing time), the level buttons, clearing the level shown,
// the link to the online list and the way to the upload page.
class frmTopList : public SkinnedWindow {
  Q_OBJECT

 public:
  frmTopList(QWidget* owner, const BoardAndScore& game, HighScoreMirror& scores, DialogServices services);

  // The level buttons: page `index` in front, its button's caption red.
  void ShowLevel(int index);
  // Asks, and on Yes resets the level shown.
  void ClearPressed();
  // Resets the level shown in the file and on its page.
  void ResetTopList();
  // Closes the window; its opener then opens the upload page.
  void UploadPressed();
  void OpenOnlineList();

  int ShownPage = 0;
  // Whether the window closed through the upload button.
  bool UploadChosen() const { return uploadChosen_; }

  ClickArea* Image1 = nullptr;
  ClickArea* Image2 = nullptr;
  ButtonEx* cmdColse = nullptr;
  std::array<ButtonEx*, kPlayableLevels> cmdLevel{};
  ButtonEx* cmdClear = nullptr;
  ButtonEx* cmdUpLoad = nullptr;
  QLabel* labnet = nullptr;
  std::array<PictureSurface*, kHighScoreBlocks> picList{};
  // Row k of page p is index 8p + k: rank, name, score, date, time.
  std::array<QLabel*, kTopRecordCount> Label1{}, Label2{}, Label3{}, Label4{}, Label5{};

 private:
  void BuildPage(int page);
  void FillRow(int index, const TopRecord& record);
  void FillPage(int page, const TopList& list);

  HighScoreMirror& scores_;
  DialogServices services_;
  bool uploadChosen_ = false;
};

}  // namespace pomavert
