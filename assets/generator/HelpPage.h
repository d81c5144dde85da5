// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace pomavert::art {

// The game's help: rules, levels, scoring and controls, as one plain HTML page.
QString HelpPage();
// The same page in one of kHelpLanguages ("de", "pt_BR"), its words taken
// from the language's compiled translation, pomavert_<language>.qm in
// `translationFolder`; empty when that cannot be read.
QString HelpPage(std::string_view language, const QString& translationFolder);

}  // namespace pomavert::art
