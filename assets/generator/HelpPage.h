#pragma once

#include <QString>

namespace pomavert::art {

// The game's help: rules, levels, scoring and controls, as one plain HTML page.
QString HelpPage();

}  // namespace pomavert::art
