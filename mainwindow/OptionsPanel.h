// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

#include "common/Levels.h"
#include "game/GameState.h"
#include "platform/ui/PictureSurface.h"

namespace pomavert {

class ButtonEx;
class ClickArea;
class RankedSwitch;

// The options panel over the board: level, music, sound and ranked play
// ticks held as pending choices until the save button, the help button, the high score
// button and the two links. The save step itself is the main window's.
// The panel is hidden when the game starts: its pictures and controls are
// made when it is first opened.
class OptionsPanel : public PictureSurface {
  Q_OBJECT

 public:
  OptionsPanel(SettingsMirror& settings, QWidget* parent);

  // Ticks from PendingLevel and from the music, sound and ranked play in
  // force, then shows.
  void Open(bool rankedPlay);
  void TickLevel(int index);
  // Spot 0 is the music, spot 1 the sound.
  void ToggleSpot(int index);

  bool PendingMusic() const { return pendingMusic_; }
  bool PendingSound() const { return pendingSound_; }
  bool PendingRanked() const;
  bool LevelTicked(int index) const;
  bool SpotTicked(int index) const;

  void SetLinkAddresses(const QString& homePage, const QString& supportMail);

  // Controls, named as the window names them; null until the first Open.
  std::array<ClickArea*, kPlayableLevels> imgLevelSelect{};
  std::array<ClickArea*, 2> imgMusicSelect{};
  ClickArea* imgSelect = nullptr;
  std::array<ClickArea*, 3> imgLink{};  // 2: home page, 1: support mail
  ButtonEx* cmdHelp = nullptr;
  ButtonEx* cmdTopList = nullptr;
  ButtonEx* cmdSaveSet = nullptr;
  RankedSwitch* imgRankedSelect = nullptr;

 signals:
  void SaveRequested();
  void HelpRequested();
  void TopListRequested();
  void LinkRequested(int index);

 private:
  void BuildControls();
  void ShowLinkAddresses();
  void SetTick(ClickArea* spot, bool ticked);

  SettingsMirror& settings_;
  SharpImage tick_;
  QString homePage_;
  QString supportMail_;
  bool pendingMusic_ = false;
  bool pendingSound_ = false;
};

}  // namespace pomavert
