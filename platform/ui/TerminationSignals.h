// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace pomavert {

// Makes SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in the terminal) close
// the window the ordinary way, so the game is saved as on any other close.
// The signal handler only writes to a pipe; the window is closed from the
// event loop by calling its invokable `method`.
void CloseOnTerminationSignals(QObject* window, const char* method = "close");

}  // namespace pomavert
