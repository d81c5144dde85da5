// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include "assets/ButtonTable.h"

namespace pomavert::art {

enum class SkinState { Up, Over, Down };

// "buttons/frmMain_cmdNewGame_up.png" and so on.
QString SkinName(const layout::ButtonRow& button, SkinState state);

// A skin of the button's size, its words on it, its corners pure blue and
// its rounded rim blended toward the ground around it; at `scale` (1 or 2)
// device pixels a pixel.
QImage ButtonSkin(const layout::ButtonRow& button, SkinState state, int scale);

}  // namespace pomavert::art
