// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace pomavert::test {

// The visible top-level window of type T, or null.
template <class T>
T* ShownWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<T*>(widget); window && window->isVisible()) return window;
  return nullptr;
}

// Acts on the next window of type T as soon as it shows, from inside the
// modal loop that shows it, so a test can answer a modal window. Gives up
// after five seconds.
template <class T>
void WhenShown(std::function<void(T&)> act) {
  auto* timer = new QTimer(qApp);  // freed with the application if the window never shows
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    if (T* window = ShownWindow<T>()) {
      timer->stop();
      timer->deleteLater();
      act(*window);
    } else if (++*tries > 500) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(10);
}

}  // namespace pomavert::test
