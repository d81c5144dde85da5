// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/OptionsPanel.h"

#include <QCursor>
#include <QPixmap>

#include "assets/WindowLayout.h"
#include "mainwindow/RankedSwitch.h"
#include "render/SkinnedWindow.h"
#include "render/ClickArea.h"
#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"
#include "render/StoredButtons.h"

namespace pomavert {
namespace {

constexpr QSize kSpotSize(layout::kSpotWidth, layout::kSpotHeight);

// The area becomes a child of the parent widget, which then owns it, so the pointers kept by the
// panel are never deleted by hand.
ClickArea* MakeArea(QWidget* parent, const layout::Rect& place) {
  auto* area = new ClickArea(parent);
  area->setGeometry(place.left, place.top, place.width, place.height);
  return area;
}

}  // namespace

// The panel takes its place at once; its picture and controls wait for its
// first opening (BuildControls), since most games never open it.
OptionsPanel::OptionsPanel(SettingsMirror& settings, QWidget* parent) : PictureSurface(parent), settings_(settings) {
  const layout::Rect place = layout::kOptions;
  setGeometry(place.left, place.top, place.width, place.height);
  hide();
}

// Runs once, from the first Open. The tick picture must be loaded before the spots and the ranked
// switch are made, since they are handed it here.
void OptionsPanel::BuildControls() {
  const layout::Rect place = layout::kOptions;
  SetBounds(place.left, place.top, place.width, place.height);
  SetBackgroundPicture(BuiltInSharpPicture("options.png", {place.width, place.height}));
  Clear();
  tick_ = BuiltInSharpPicture("tick.png", kSpotSize);

  for (int i = 0; i < kPlayableLevels; ++i) {
    // Spots count from 0, while the levels they stand for count from 1.
    imgLevelSelect[i] = MakeArea(this, layout::LevelSpot(i));
    connect(imgLevelSelect[i], &ClickArea::Click, this, [this, i] { TickLevel(i); });
  }
  for (int i = 0; i < 2; ++i) {
    imgMusicSelect[i] = MakeArea(this, layout::MusicSpot(i));
    // This tick is only a starting picture; Open sets both spots from the settings before the
    // panel shows.
    imgMusicSelect[i]->SetPicture(tick_);
    connect(imgMusicSelect[i], &ClickArea::Click, this, [this, i] { ToggleSpot(i); });
  }
  imgSelect = MakeArea(this, layout::kSelectSpot);
  imgSelect->SetPicture(tick_);
  imgSelect->hide();

  // The last two numbers are the hot spot, the pixel of the 32 by 32 picture that does the
  // pointing.
  const QCursor linkCursor(QPixmap::fromImage(BuiltInPicture("cursor_link.png", {32, 32})), 9, 2);
  imgLink[2] = MakeArea(this, layout::kHomePageLink);
  imgLink[1] = MakeArea(this, layout::kSupportMailLink);
  // Slot 0 of imgLink stays null, so loops over the links must keep to 1 and 2. The same number
  // goes out with LinkRequested.
  for (int i : {1, 2}) {
    imgLink[i]->setCursor(linkCursor);
    connect(imgLink[i], &ClickArea::Click, this, [this, i] { emit LinkRequested(i); });
  }

  cmdHelp = MakeStoredButton(this, "frmMain", "cmdHelp");
  cmdTopList = MakeStoredButton(this, "frmMain", "cmdTopList");
  cmdSaveSet = MakeStoredButton(this, "frmMain", "cmdSaveSet");
  imgRankedSelect = new RankedSwitch(this, ToRect(layout::kRankedSwitch), tick_);
  connect(cmdHelp, &ButtonEx::Click, this, &OptionsPanel::HelpRequested);
  connect(cmdTopList, &ButtonEx::Click, this, &OptionsPanel::TopListRequested);
  connect(cmdSaveSet, &ButtonEx::Click, this, &OptionsPanel::SaveRequested);
  // The addresses may have been set before the controls existed; the stored ones are put on now.
  ShowLinkAddresses();
}

void OptionsPanel::Open(bool rankedPlay) {
  // cmdSaveSet doubles as the sign that the controls are built, as it is null until then.
  if (!cmdSaveSet) BuildControls();
  for (int i = 0; i < kPlayableLevels; ++i) SetTick(imgLevelSelect[i], i + 1 == settings_.PendingLevel);
  // Music and sound start again from the settings in force, so toggles that were never saved are
  // dropped at the next opening. The level differs: TickLevel writes it straight into settings_.
  pendingMusic_ = settings_.MusicOn;
  SetTick(imgMusicSelect[0], pendingMusic_);
  pendingSound_ = settings_.SoundOn;
  SetTick(imgMusicSelect[1], pendingSound_);
  imgRankedSelect->SetOn(rankedPlay);
  show();
  raise();
}

// Needs a panel opened before, because SetTick uses the spot without a null check. Index 2 makes
// level 3 pending and clears the other ticks.
void OptionsPanel::TickLevel(int index) {
  settings_.PendingLevel = static_cast<std::int16_t>(index + 1);
  for (int i = 0; i < kPlayableLevels; ++i) SetTick(imgLevelSelect[i], i == index);
}

void OptionsPanel::ToggleSpot(int index) {
  // The index must be 0 or 1, since it also picks the spot below.
  bool& pending = index == 0 ? pendingMusic_ : pendingSound_;
  pending = !pending;
  SetTick(imgMusicSelect[index], pending);
}

bool OptionsPanel::PendingRanked() const { return imgRankedSelect && imgRankedSelect->IsOn(); }

// Nothing is ticked before the panel was first opened.
bool OptionsPanel::LevelTicked(int index) const {
  return imgLevelSelect[index] && imgLevelSelect[index]->HasPicture();
}

bool OptionsPanel::SpotTicked(int index) const {
  return imgMusicSelect[index] && imgMusicSelect[index]->HasPicture();
}

void OptionsPanel::SetLinkAddresses(const QString& homePage, const QString& supportMail) {
  homePage_ = homePage;
  supportMail_ = supportMail;
  // Before the first opening there are no links to label, so the addresses are only stored.
  if (imgLink[2]) ShowLinkAddresses();
}

void OptionsPanel::ShowLinkAddresses() {
  imgLink[2]->setToolTip(homePage_);
  imgLink[1]->setToolTip(supportMail_);
}

// The picture itself is the record of a tick: an empty one clears it, and LevelTicked and
// SpotTicked read it back.
void OptionsPanel::SetTick(ClickArea* spot, bool ticked) { spot->SetPicture(ticked ? tick_ : SharpImage()); }

}  // namespace pomavert
