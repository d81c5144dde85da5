// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmMsg.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "render/ButtonEx.h"
#include "render/ClickArea.h"

namespace pomavert {
namespace {

constexpr QChar kBreakHere(0x200B);  // zero width space: a line may break here

QFont MessageFont() {
  QFont font("Arial");
  font.setPixelSize(12);  // 9 point at 96 dots per inch
  font.setBold(true);
  return font;
}

// A word too long for a line (a file's path, an address) may break: after
// each '/', and anywhere at all when even its parts are too long.
QString Breakable(const QString& text, const QFontMetrics& metrics, int room) {
  QString out;
  QString word;
  const auto finishWord = [&] {
    if (metrics.horizontalAdvance(word) <= room) {
      out += word;
    } else {
      for (const QChar c : word) {
        out += c;
        if (!c.isHighSurrogate() && c.category() != QChar::Mark_NonSpacing) out += kBreakHere;
      }
    }
    word.clear();
  };
  for (const QChar c : text) {
    if (c == ' ' || c == '\n') {
      finishWord();
      out += c;
    } else if (c == '/') {
      word += c;
      word += kBreakHere;
      finishWord();
    } else {
      word += c;
    }
  }
  finishWord();
  return out;
}

// The rightmost pixel column a message's text may reach, as far right as the
// question of the high score window reaches.
constexpr int kRightmostText = layout::kMessageBox.width - 4;

// The game's fixed messages are English in the program and translated here;
// a message built from what went wrong comes already translated, and finds
// no entry of its own.
QString Translated(const QString& text) {
  return QCoreApplication::translate("Messages", text.toUtf8().constData());
}

}  // namespace

frmMsg::frmMsg(QWidget* owner) : SkinnedWindow(owner, "frmMsg", "msg.png", SizeOf(layout::kMessageBox)) {
  imgTop = MakeTitleStrip(this, ToRect(layout::kMessageTitle));
  Image1 = MakeTitleIcon();
  cmdColse = MakeButton(this, "cmdColse", QT_TRANSLATE_NOOP("Buttons", "Close"));

  labMsg = new QLabel(this);
  labMsg->setGeometry(ToRect(layout::kMessageText));
  labMsg->setFont(MessageFont());
  labMsg->setWordWrap(true);
  // Messages carry paths and server replies: shown as text, never as markup.
  labMsg->setTextFormat(Qt::PlainText);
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
  buttonsTop_ = cmdYesNo[2]->y();
}

// The box keeps its width; a text that needs more lines than the label's
// 65 pixels hold makes the label, and the box with it, taller, with the
// buttons below the text.
void frmMsg::SetMessage(bool yesNo, const Message& message) {
  blYesNo = yesNo;
  const layout::Rect& text = layout::kMessageText;
  // A text placed right of the usual margin keeps clear of the box's right
  // border: a longer translation wraps inside the box, not under the border.
  const int overhang = std::max(0, message.Left + text.width - kRightmostText);
  const int room = text.width - overhang;
  labMsg->setContentsMargins(0, 0, overhang, 0);
  labMsg->move(message.Left, text.top);
  labMsg->setText(Breakable(Translated(message.Text), labMsg->fontMetrics(), room));
  const int needed = labMsg->heightForWidth(text.width);
  const int extra = std::clamp(needed - text.height, 0, TallestGrowth());
  labMsg->resize(text.width, text.height + extra);
  for (ButtonEx* button : cmdYesNo) button->move(button->x(), buttonsTop_ + extra);
  GrowDownward(extra, text.top + text.height);
}

// Never taller than the screen the box shows on.
int frmMsg::TallestGrowth() const {
  const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!shownOn) return 10'000;
  return std::max(0, shownOn->availableGeometry().height() - layout::kMessageBox.height);
}

void frmMsg::showEvent(QShowEvent* event) {
  KeepOnScreen();
  blValue = false;
  cmdYesNo[0]->setVisible(blYesNo);
  cmdYesNo[1]->setVisible(blYesNo);
  cmdYesNo[2]->setVisible(!blYesNo);
  ButtonEx* first = blYesNo ? cmdYesNo[0] : cmdYesNo[2];
  SetDefaultButton(first);
  first->setFocus();
  SkinnedWindow::showEvent(event);
}

// Centred on its owner, a grown box may reach past the screen's bottom.
void frmMsg::KeepOnScreen() {
  const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!shownOn) return;
  const QRect area = shownOn->availableGeometry();
  QPoint at = pos();
  if (at.y() + height() > area.bottom() + 1) at.setY(area.bottom() + 1 - height());
  if (at.y() < area.top()) at.setY(area.top());
  move(at);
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
