// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualDisplay.h"

#include <QProcessEnvironment>
#include <QThread>

namespace pomavert::test {

VirtualDisplay::VirtualDisplay(const QString& xvfb) {
  // -noreset: by default the server resets when its last client leaves, as
  // each xdotool call does, and a game started as another user that connects
  // during the reset is turned away ("could not connect to display").
  server_.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
  if (!server_.waitForStarted(5000)) return;
  for (int i = 0; i < 100 && !server_.canReadLine(); ++i) server_.waitForReadyRead(100);
  const QString number = QString::fromUtf8(server_.readLine()).trimmed();
  if (!number.isEmpty()) display_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  server_.terminate();
  if (!server_.waitForFinished(3000)) server_.kill();
}

QString Xdotool::Run(const QStringList& args) const {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display_);
  p.setProcessEnvironment(env);
  p.start(program_, args);
  p.waitForFinished(5000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString Xdotool::WaitForWindow(const QString& title, const QString& size) const {
  for (int i = 0; i < 300; ++i) {
    const QStringList ids =
        Run({"search", "--onlyvisible", "--name", "^" + title + "$"}).split('\n', Qt::SkipEmptyParts);
    for (auto id = ids.rbegin(); id != ids.rend(); ++id)
      if (size.isEmpty() || Run({"getwindowgeometry", *id}).contains(size)) return *id;
    QThread::msleep(100);
  }
  return {};
}

void Xdotool::Type(const QString& text) const {
  Run({"type", "--delay", "40", text});
  QThread::msleep(200);
}

void Xdotool::ClickAt(const QString& window, int x, int y) const {
  Run({"mousemove", "--window", window, QString::number(x), QString::number(y)});
  QThread::msleep(150);
  Run({"click", "1"});
  QThread::msleep(350);
}

void Xdotool::Keys(const QString& window, const QStringList& keys) const {
  Run({"mousemove", "--window", window, "100", "12"});
  QThread::msleep(150);
  for (const QString& key : keys) {
    Run({"key", key});
    QThread::msleep(60);
  }
}

}  // namespace pomavert::test
