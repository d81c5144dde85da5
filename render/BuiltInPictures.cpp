// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/BuiltInPictures.h"

#include <QDirIterator>

#include "assets/Pictures.h"
#include "platform/ui/PictureFiles.h"

namespace pomavert {

namespace {

const QString kPrefix = ":/pictures/";

QImage StandIn(QSize size) {
  QImage standIn(size, QImage::Format_RGB32);
  standIn.fill(qRgb(96, 96, 96));
  return standIn;
}

// The plain pictures come from the pack; the doubled ones, and any other
// name, from the resources.
QImage FindBuiltInPicture(const QString& name) {
  QImage picture = PackedPicture(name);
  if (!picture.isNull()) return picture;
  LoadBuiltInPictures();
  return ReadPictureFile(kPrefix + name);
}

}  // namespace

SharpImage BuiltInSharpPicture(const QString& name, QSize standInSize) {
  QImage plain = FindBuiltInPicture(name);
  if (plain.isNull()) return SharpImage(StandIn(standInSize));
  LoadBuiltInPictures();
  return WithDoubledFile(std::move(plain), kPrefix + name);
}

QImage BuiltInPicture(const QString& name, QSize standInSize) {
  const QImage picture = FindBuiltInPicture(name);
  return picture.isNull() ? StandIn(standInSize) : picture;
}

QStringList BuiltInPictureNames() {
  LoadBuiltInPictures();
  QStringList names = PackedPictureNames();
  QDirIterator it(kPrefix, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) names << it.next().mid(kPrefix.size());
  names.sort();
  return names;
}

}  // namespace pomavert
