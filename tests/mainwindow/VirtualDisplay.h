// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A private virtual X server and xdotool driving it, for tests that start the
// real program and click in its window.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace pomavert::test {

class VirtualDisplay {
 public:
  explicit VirtualDisplay(const QString& xvfb);  // picks a free display number
  ~VirtualDisplay();
  const QString& Name() const { return display_; }  // empty when Xvfb did not start

 private:
  QProcess server_;
  QString display_;
};

class Xdotool {
 public:
  Xdotool(QString program, QString display) : program_(std::move(program)), display_(std::move(display)) {}

  QString Run(const QStringList& args) const;
  // The id of the visible window with this title (and this size, "WxH",
  // when given), waiting up to thirty seconds: a sanitizer build starts slowly.
  QString WaitForWindow(const QString& title, const QString& size = {}) const;
  void ClickAt(const QString& window, int x, int y) const;
  void Type(const QString& text) const;
  // Keys go to the window under the pointer, as there is no window manager.
  void Keys(const QString& window, const QStringList& keys) const;

 private:
  QString program_;
  QString display_;
};

}  // namespace pomavert::test
