// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pomavert {

// Hands a web or mail address to the desktop. Only http, https and mailto
// addresses are opened: the addresses come from the installation's settings
// file, and a file or program path there must not be started by a click.
// False when the address is refused or the desktop could not open it.
bool OpenLink(const QString& address);

// Whether OpenLink would hand this address on.
bool IsOpenableLink(const QString& address);

// The support mail link: "mailto:" + address + "?subject=about pomavert 1.0".
QString SupportMailLink(const QString& mailAddress);

}  // namespace pomavert
