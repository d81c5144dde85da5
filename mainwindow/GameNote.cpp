// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/GameNote.h"

namespace pomavert {
namespace {

constexpr int kMargin = 6;

}  // namespace

GameNote::GameNote(QWidget* parent, QRect area) : QLabel(parent), area_(area) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setMargin(kMargin);
  // The panel's dark blue with the window's white lettering, a little see-through.
  setStyleSheet("QLabel { background: rgba(16, 42, 92, 225); color: white; border: 1px solid #E8C55A;"
                " border-radius: 6px; }");
  QFont font = this->font();
  font.setBold(true);
  setFont(font);
  hide();
  hide_.setSingleShot(true);
  connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
}

void GameNote::Show(const QString& text) {
  setText(text);
  const int width = area_.width() - 2 * kMargin;
  const int height = heightForWidth(width);
  setGeometry(area_.left() + kMargin, area_.bottom() - kMargin - height, width, height);
  show();
  raise();
  hide_.start(kShownMs);
}

}  // namespace pomavert
