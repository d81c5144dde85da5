// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/ui/SharpImage.h"

namespace pomavert {

// A picture built into the program, by its name ("back.png",
// "buttons/frmMain_cmdNewGame_up.png", "back@2x.png"), as 32-bit RGB, or ARGB
// for a picture with see-through parts (the icon, the link cursor).
// When the program was built without it, a plain stand-in of the given size
// comes back instead, so a window never lacks a picture.
QImage BuiltInPicture(const QString& name, QSize standInSize = QSize(36, 36));
// The built-in picture with its "@2x" twin ("back@2x.png").
SharpImage BuiltInSharpPicture(const QString& name, QSize standInSize = QSize(36, 36));
// The names of all built-in pictures, sorted.
QStringList BuiltInPictureNames();

// The pictures with words painted in the player's language ("de", "pt_BR"),
// read from their picture file (translations/pomavert_de.rcc); from then on
// a built-in picture comes in that language wherever one was painted, and
// in English otherwise. False, changing nothing, when the file cannot be read.
bool UseLanguagePictures(const QString& language, const QString& pictureFile);
// Back to the English pictures.
void UseEnglishPictures();

}  // namespace pomavert
