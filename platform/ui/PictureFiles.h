// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include "platform/ui/SharpImage.h"

namespace pomavert {

// Reads a picture file, or a picture of the built-in library (":/..."), as
// 32-bit RGB, by the format its name gives (".bmp", ".png"). The toolkit
// then reads it with its own reader at once, instead of loading every image
// plugin on the system to ask each one whether it knows the file. A file
// whose contents are in another format than its name says is still read,
// the slow way. A null picture when the file is missing or unreadable.
QImage ReadPictureFile(const QString& path);

// The picture of `path` with its doubled painting, the same picture painted
// for zoomed screens in the file beside it (".../ball1@2x.bmp" beside
// ".../ball1.bmp"), read when first asked for; a null picture when `path`
// cannot be read.
SharpImage ReadSharpPictureFile(const QString& path);

// The picture `plain`, already read, with the doubled painting of the file
// beside `path`, read when first asked for.
SharpImage WithDoubledFile(QImage plain, const QString& path);

}  // namespace pomavert
