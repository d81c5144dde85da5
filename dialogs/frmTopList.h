// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <array>
#include <optional>

#include "common/Levels.h"
#include "dialogs/DialogServices.h"
#include "game/GameState.h"
#include "game/Replay.h"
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

  // A record's replay: watched (the window closes, its opener plays it) or
  // saved to a file of the player's choosing. `row` is 0..7 on the page shown.
  void WatchRow(int row);
  void SaveRow(int row);
  // The row chosen with the keyboard (Up and Down), or -1.
  int ChosenRow() const { return chosenRow_; }
  void ChooseRow(int row);
  const std::optional<Replay>& ChosenReplay() const { return watch_; }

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
  std::optional<Replay> RowReplay(int row);
  int RowAt(int y) const;
  void OfferRowMenu(int row, const QPoint& where);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  HighScoreMirror& scores_;
  DialogServices services_;
  bool uploadChosen_ = false;
  TopList list_;  // as read from the file, for the rows' replays
  int chosenRow_ = -1;
  std::optional<Replay> watch_;
};

}  // namespace pomavert
