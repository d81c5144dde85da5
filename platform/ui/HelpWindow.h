// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace pomavert {

// The text of the message shown when the help file cannot be opened.
inline const char* const kHelpMissingMessage = QT_TRANSLATE_NOOP("Messages", "Sorry,can't open the help file.");

// Opens the help file (an HTML page) in a help window of the program, owned
// by the given window. Opening it again brings the same window forward.
// Returns false, showing nothing, when the file cannot be read; the caller
// then shows kHelpMissingMessage.
bool ShowHelpWindow(QWidget* owner, const QString& helpFile);

}  // namespace pomavert
