// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/ReplayStrip.h"

#include <QCoreApplication>
#include <QFont>

#include "assets/WindowLayout.h"
#include "render/ButtonEx.h"

namespace pomavert {
namespace {

// Two rows of three over the place of New Game and Options (40, 180, 114 x 66).
constexpr int kLeft = 40;
constexpr int kTop = 180;
constexpr int kButtonWidth = 36;
constexpr int kButtonHeight = 30;
constexpr int kGap = 3;
constexpr ColorWord kFaceGrey = 0xCCCCCC;
constexpr ColorWord kChosen = 255;  // red, as the high score window marks its level
constexpr ColorWord kPlain = 0;

constexpr std::array<const char*, 6> kCaptions = {"||", ">|", "1x", "4x", ">>|", "[]"};
constexpr std::array<const char*, 6> kTips = {
    QT_TRANSLATE_NOOP("ReplayStrip", "Pause (Space)"),      QT_TRANSLATE_NOOP("ReplayStrip", "Next move (Right)"),
    QT_TRANSLATE_NOOP("ReplayStrip", "Normal speed"),       QT_TRANSLATE_NOOP("ReplayStrip", "Four times as fast"),
    QT_TRANSLATE_NOOP("ReplayStrip", "To the end (End)"), QT_TRANSLATE_NOOP("ReplayStrip", "Stop watching (Escape)")};

QString Tip(const char* english) { return QCoreApplication::translate("ReplayStrip", english); }

}  // namespace

ReplayStrip::ReplayStrip(QWidget* parent) : QWidget(parent) {
  setGeometry(kLeft, kTop, 3 * kButtonWidth + 2 * kGap, 2 * kButtonHeight + kGap);
  for (int k = 0; k < 6; ++k) {
    buttons_[k] = ButtonEx::MakeSetUp(this, [k](ButtonEx& b) {
      QFont font("Arial");
      font.setPixelSize(12);
      font.setBold(true);
      b.SetFont(font);
      b.SetBackColor(kFaceGrey);
      b.SetCaption(kCaptions[k]);
      b.SetToolTipText(Tip(kTips[k]));
    });
    buttons_[k]->setGeometry((k % 3) * (kButtonWidth + kGap), (k / 3) * (kButtonHeight + kGap), kButtonWidth,
                             kButtonHeight);
    // The keyboard stays with the window, whose keys drive the replay.
    buttons_[k]->setFocusPolicy(Qt::NoFocus);
    connect(buttons_[k], &ButtonEx::Click, this, [this, k] { emit Pressed(k); });
  }
  ShowSpeed(1);
}

void ReplayStrip::ShowPaused(bool paused) {
  buttons_[Pause]->SetCaption(paused ? ">" : "||");
  buttons_[Pause]->SetToolTipText(paused ? Tip(QT_TRANSLATE_NOOP("ReplayStrip", "Play (Space)")) : Tip(kTips[Pause]));
}

void ReplayStrip::ShowSpeed(int speed) {
  buttons_[Normal]->SetForeColor(speed == 1 ? kChosen : kPlain);
  buttons_[Fast]->SetForeColor(speed == 4 ? kChosen : kPlain);
}

}  // namespace pomavert
