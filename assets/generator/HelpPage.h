// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pomavert::art {

// The game's help: rules, levels, scoring and controls, as one plain HTML page.
QString HelpPage();

}  // namespace pomavert::art
