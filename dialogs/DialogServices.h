// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;
#include <string>

#include "dialogs/Messages.h"
#include "scores/TopList.h"

namespace pomavert {

// What the dialogs reach outside themselves; tests put their own in place.
struct DialogServices {
  Messages messages;
  TopListFiles files;
  std::string scoreServer;  // the installation's, from pomavert.ini
  // Hands a web address to the desktop.
  std::function<bool(const QString&)> openLink;
  // Asks where to save a file, offering `suggested`; empty when the player
  // cancels. A file dialog by default.
  std::function<QString(QWidget* owner, const QString& suggested)> chooseSaveFile;
};

}  // namespace pomavert
