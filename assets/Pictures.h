// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringList>
#include <QStringView>

namespace pomavert {

// Makes the doubled built-in pictures (":/pictures/...@2x.png") available.
// Safe to call more than once; the same as Q_INIT_RESOURCE(pictures).
void LoadBuiltInPictures();

// A plain built-in picture by name ("main.png", "buttons/frmMain_cmdMin_up.png"),
// straight from the program's memory: 32-bit RGB, or ARGB for a picture with
// see-through parts. Null when the program has no picture of that name.
QImage PackedPicture(QStringView name);

// The names of the plain built-in pictures, in the pack's order.
QStringList PackedPictureNames();

}  // namespace pomavert
