// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmMsg.h"

#include <QFont>

#include "render/ButtonEx.h"
#include "render/ClickArea.h"

namespace pomavert {
namespace {


QFont MessageFont() {
  QFont font("Arial");
  font.setPixelSize(12);  // 9 point at 96 dots per inch
  font.setBold(true);
  return font;
}

}  // namespace

frmMsg::frmMsg(QWidget* owner) : SkinnedWindow(owner, "frmMsg", "msg.png", SizeOf(layout::kMessageBox)) {
  imgTop = MakeTitleStrip(this, ToRect(layout::kMessageTitle));
  Image1 = MakeTitleIcon();
  cmdColse = MakeButton(this, "cmdColse", "Close");

  labMsg = new QLabel(this);
  labMsg->setGeometry(ToRect(layout::kMessageText));
  labMsg->setFont(MessageFont());
  labMsg->setWordWrap(true);
  labMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labMsg->setAttribute(Qt::WA_TranslucentBackground);
  QPalette ink = labMsg->palette();
  ink.setColor(QPalette::WindowText, Qt::white);
  labMsg->setPalette(ink);

  cmdYesNo[0] = MakeButton(this, "cmdYesNo", {}, 0);
  cmdYesNo[1] = MakeButton(this, "cmdYesNo", {}, 1);
  cmdYesNo[2] = MakeButton(this, "cmdYesNo", {}, 2);
  connect(cmdYesNo[0], &ButtonEx::Click, this, [this] { Answer(true); });
  connect(cmdYesNo[1], &ButtonEx::Click, this, [this] { Answer(false); });
  connect(cmdYesNo[2], &ButtonEx::Click, this, &QWidget::close);
  connect(cmdColse, &ButtonEx::Click, this, &QWidget::close);
  SetCloseButton(cmdColse);
}

void frmMsg::SetMessage(bool yesNo, const Message& message) {
  blYesNo = yesNo;
  labMsg->move(message.Left, layout::kMessageText.top);
  labMsg->setText(message.Text);
}

void frmMsg::showEvent(QShowEvent* event) {
  blValue = false;
  cmdYesNo[0]->setVisible(blYesNo);
  cmdYesNo[1]->setVisible(blYesNo);
  cmdYesNo[2]->setVisible(!blYesNo);
  ButtonEx* first = blYesNo ? cmdYesNo[0] : cmdYesNo[2];
  SetDefaultButton(first);
  first->setFocus();
  SkinnedWindow::showEvent(event);
}

void frmMsg::Answer(bool yes) {
  blValue = yes;
  close();
}

Messages GameMessages() {
  const auto showBox = [](QWidget* owner, const Message& message, bool yesNo) {
    frmMsg box(owner);
    box.SetMessage(yesNo, message);
    box.ShowModal();
    return box.blValue;
  };
  return {[showBox](QWidget* owner, const Message& message) { showBox(owner, message, false); },
          [showBox](QWidget* owner, const Message& message) { return showBox(owner, message, true); }};
}

}  // namespace pomavert
