// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/ReplayStrip.h"

#include <QCoreApplication>

#include "render/ButtonEx.h"
#include "render/StoredButtons.h"

namespace pomavert {
namespace {

// Two rows of three over the place of New Game and Options (40, 180, 114 x 66).
constexpr int kLeft = 40;
constexpr int kTop = 180;
constexpr int kWidth = 114;
constexpr int kHeight = 63;
constexpr ColorWord kChosen = 255;  // red, as the high score window marks its level
constexpr ColorWord kPlain = 0;
// The play button's row in the button table, in the place of pause.
constexpr int kPlayRow = 6;

constexpr std::array<const char*, 6> kTips = {
    QT_TRANSLATE_NOOP("ReplayStrip", "Pause (Space)"),      QT_TRANSLATE_NOOP("ReplayStrip", "Next move (Right)"),
    QT_TRANSLATE_NOOP("ReplayStrip", "Normal speed"),       QT_TRANSLATE_NOOP("ReplayStrip", "Four times as fast"),
    QT_TRANSLATE_NOOP("ReplayStrip", "To the end (End)"), QT_TRANSLATE_NOOP("ReplayStrip", "Stop watching (Escape)")};

QString Tip(const char* english) { return QCoreApplication::translate("ReplayStrip", english); }

// A replay control: the skins of its row of the button table, with its
// symbol or, for the speeds, its caption written on the plain plate.
ButtonEx* MakeControl(QWidget* strip, int row, const QString& tip, const QString& caption = {}) {
  return ButtonEx::MakeSetUp(strip, [&](ButtonEx& b) {
    LoadStoredButton(b, "frmMain", "cmdReplay", row);
    b.SetCaption(caption);
    b.SetToolTipText(tip);
    // The keyboard stays with the window, whose keys drive the replay.
    b.setFocusPolicy(Qt::NoFocus);
  });
}

}  // namespace

ReplayStrip::ReplayStrip(QWidget* parent) : QWidget(parent) {
  setGeometry(kLeft, kTop, kWidth, kHeight);
  for (int k = 0; k < 6; ++k) {
    const QString caption = k == Normal ? QStringLiteral("1\u00D7") : k == Fast ? QStringLiteral("4\u00D7") : QString();
    buttons_[k] = MakeControl(this, k, Tip(kTips[k]), caption);
    connect(buttons_[k], &ButtonEx::Click, this, [this, k] { emit Pressed(k); });
  }
  play_ = MakeControl(this, kPlayRow, Tip(QT_TRANSLATE_NOOP("ReplayStrip", "Play (Space)")));
  play_->hide();
  connect(play_, &ButtonEx::Click, this, [this] { emit Pressed(Pause); });
  ShowSpeed(1);
}

ButtonEx* ReplayStrip::Button(Control control) const {
  return control == Pause && !play_->isHidden() ? play_ : buttons_[control];
}

// A paused replay shows play in the place of pause.
void ReplayStrip::ShowPaused(bool paused) {
  buttons_[Pause]->setVisible(!paused);
  play_->setVisible(paused);
}

void ReplayStrip::ShowSpeed(int speed) {
  buttons_[Normal]->SetForeColor(speed == 1 ? kChosen : kPlain);
  buttons_[Fast]->SetForeColor(speed == 4 ? kChosen : kPlain);
}

}  // namespace pomavert
