// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>

#include "game/GameState.h"
#include "platform/ui/SharpImage.h"

namespace pomavert {

// Reads a picture file (Windows bitmap or PNG) as a 32-bit RGB image.
// A null image when the file is missing or unreadable.
QImage LoadPictureFile(const std::filesystem::path& path);

// A picture file with its doubled painting from the "@2x" file beside it
// (mainball1@2x.bmp); without one, the plain picture's pixels doubled.
// A null picture when the plain file is missing or unreadable.
SharpImage LoadSharpPictureFile(const std::filesystem::path& path);

// <folder>/Image/mainball<BallSet>.bmp and <folder>/Image/ball<code>.bmp.
std::filesystem::path BallSheetPath(const SettingsMirror& settings);
std::filesystem::path DisappearStripPath(CellCode code);

// Loads the ball sheet named by BallSet into picBall and sets MaskColor to
// its top-left pixel. When the file cannot be read, picBall and MaskColor
// stay as they were, the reason goes to *error and the result is false.
bool LoadBallSheet(const SettingsMirror& settings, MediaMirror& media, SharpImage& picBall,
                   QString* error = nullptr);

// Loads the disappear strip of a cell code into picBallDisappear; false and
// unchanged when the file cannot be read.
bool LoadDisappearStrip(CellCode code, SharpImage& picBallDisappear);

}  // namespace pomavert
