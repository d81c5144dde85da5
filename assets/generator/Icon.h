// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace pomavert::art {

// The program's icon: three glossy balls on a corner of the board. One
// design, painted at any size or written as SVG.
QImage ProgramIcon(int size = 64);  // size x size with alpha
QByteArray ProgramIconSvg();        // the same picture on a 64 x 64 canvas

}  // namespace pomavert::art
