// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <array>

#include "dialogs/Messages.h"

#include "render/SkinnedWindow.h"

namespace pomavert {

class ButtonEx;
class ClickArea;

// The game's own message box: a short text and either an OK button (a
// plain message) or Yes and No (a question). The caller sets blYesNo, the
// left edge and text of labMsg, shows it modal, and reads blValue.
class frmMsg : public SkinnedWindow {
  Q_OBJECT

 public:
  explicit frmMsg(QWidget* owner);

  // Sets blYesNo and places and sets the text, in that order. A text too
  // long for the label's 65 pixels grows the box downward.
  void SetMessage(bool yesNo, const Message& message);

  // Every showing starts with blValue false and the buttons of its kind.
  bool blYesNo = false;
  bool blValue = false;

  ClickArea* imgTop = nullptr;
  ClickArea* Image1 = nullptr;
  ButtonEx* cmdColse = nullptr;
  QLabel* labMsg = nullptr;
  std::array<ButtonEx*, 3> cmdYesNo{};  // 0 Yes, 1 No, 2 OK

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Answer(bool yes);
  int TallestGrowth() const;
  void KeepOnScreen();

  int buttonsTop_ = 0;
};

}  // namespace pomavert
