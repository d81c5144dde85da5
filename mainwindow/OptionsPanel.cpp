#include "mainwindow/OptionsPanel.h"

#include <QCursor>
#include <QPixmap>

#include "render/ClickArea.h"
#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"
#include "render/StoredButtons.h"

namespace pomavert {
namespace {

constexpr QSize kSpotSize(29, 28);

ClickArea* MakeArea(QWidget* parent, int left, int top, int width, int height) {
  auto* area = new ClickArea(parent);
  area->setGeometry(left, top, width, height);
  return area;
}

}  // namespace

OptionsPanel::OptionsPanel(GameState& state, QWidget* parent) : PictureSurface(parent), state_(state) {
  SetBounds(192, 64, 324, 324);
  SetBackgroundPicture(BuiltInPicture("options.png", {324, 324}));
  Clear();
  tick_ = BuiltInPicture("tick.png", kSpotSize);

  for (int i = 0; i < 5; ++i) {
    imgLevelSelect[i] = MakeArea(this, 72 + 48 * i, 56, kSpotSize.width(), kSpotSize.height());
    connect(imgLevelSelect[i], &ClickArea::Click, this, [this, i] { TickLevel(i); });
  }
  for (int i = 0; i < 2; ++i) {
    imgMusicSelect[i] = MakeArea(this, 72, 102 + 42 * i, kSpotSize.width(), kSpotSize.height());
    imgMusicSelect[i]->SetPicture(tick_);
    connect(imgMusicSelect[i], &ClickArea::Click, this, [this, i] { ToggleSpot(i); });
  }
  imgSelect = MakeArea(this, 8, 264, kSpotSize.width(), kSpotSize.height());
  imgSelect->SetPicture(tick_);
  imgSelect->hide();

  const QCursor linkCursor(QPixmap::fromImage(BuiltInPicture("cursor_link.png", {32, 32})), 9, 2);
  imgLink[2] = MakeArea(this, 40, 192, 97, 17);
  imgLink[1] = MakeArea(this, 192, 192, 121, 17);
  for (int i : {1, 2}) {
    imgLink[i]->setCursor(linkCursor);
    connect(imgLink[i], &ClickArea::Click, this, [this, i] { emit LinkRequested(i); });
  }

  cmdHelp = MakeStoredButton(this, "frmMain", "cmdHelp", {16, 240});
  cmdTopList = MakeStoredButton(this, "frmMain", "cmdTopList", {216, 240});
  cmdSaveSet = MakeStoredButton(this, "frmMain", "cmdSaveSet", {16, 280});
  connect(cmdHelp, &ButtonEx::Click, this, &OptionsPanel::HelpRequested);
  connect(cmdTopList, &ButtonEx::Click, this, &OptionsPanel::TopListRequested);
  connect(cmdSaveSet, &ButtonEx::Click, this, &OptionsPanel::SaveRequested);
  hide();
}

void OptionsPanel::Open() {
  for (int i = 0; i < 5; ++i) SetTick(imgLevelSelect[i], i + 1 == state_.PendingLevel);
  pendingMusic_ = state_.MusicOn;
  SetTick(imgMusicSelect[0], pendingMusic_);
  pendingSound_ = state_.SoundOn;
  SetTick(imgMusicSelect[1], pendingSound_);
  show();
  raise();
}

void OptionsPanel::TickLevel(int index) {
  state_.PendingLevel = static_cast<std::int16_t>(index + 1);
  for (int i = 0; i < 5; ++i) SetTick(imgLevelSelect[i], i == index);
}

void OptionsPanel::ToggleSpot(int index) {
  bool& pending = index == 0 ? pendingMusic_ : pendingSound_;
  pending = !pending;
  SetTick(imgMusicSelect[index], pending);
}

bool OptionsPanel::LevelTicked(int index) const { return imgLevelSelect[index]->HasPicture(); }

bool OptionsPanel::SpotTicked(int index) const { return imgMusicSelect[index]->HasPicture(); }

void OptionsPanel::SetLinkAddresses(const QString& homePage, const QString& supportMail) {
  imgLink[2]->setToolTip(homePage);
  imgLink[1]->setToolTip(supportMail);
}

void OptionsPanel::SetTick(ClickArea* spot, bool ticked) { spot->SetPicture(ticked ? tick_ : QImage()); }

}  // namespace pomavert
