// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/BuiltInPictures.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>

#include "assets/Pictures.h"
#include "platform/ui/PictureFiles.h"

namespace pomavert {

namespace {

const QString kPrefix = ":/pictures/";

// ":/pictures/de/" once the German pictures are registered.
QString& LanguagePrefix() {
  static QString prefix;
  return prefix;
}

QImage StandIn(QSize size) {
  QImage standIn(size, QImage::Format_RGB32);
  standIn.fill(qRgb(96, 96, 96));
  return standIn;
}

struct FoundPicture {
  QImage picture;
  QString prefix;  // where its doubled twin lies
};

// A picture in the player's language comes first. The plain pictures come
// from the pack; the doubled ones, and any other name, from the resources.
FoundPicture FindBuiltInPicture(const QString& name) {
  // Only the pictures that carry words come in a language.
  if (const QString& language = LanguagePrefix(); !language.isEmpty() && QFile::exists(language + name)) {
    QImage picture = ReadPictureFile(language + name);
    if (!picture.isNull()) return {std::move(picture), language};
  }
  QImage picture = PackedPicture(name);
  if (!picture.isNull()) return {std::move(picture), kPrefix};
  LoadBuiltInPictures();
  return {ReadPictureFile(kPrefix + name), kPrefix};
}

}  // namespace

SharpImage BuiltInSharpPicture(const QString& name, QSize standInSize) {
  FoundPicture found = FindBuiltInPicture(name);
  if (found.picture.isNull()) return SharpImage(StandIn(standInSize));
  LoadBuiltInPictures();
  return WithDoubledFile(std::move(found.picture), found.prefix + name);
}

QImage BuiltInPicture(const QString& name, QSize standInSize) {
  QImage picture = FindBuiltInPicture(name).picture;
  return picture.isNull() ? StandIn(standInSize) : picture;
}

bool UseLanguagePictures(const QString& language, const QString& pictureFile) {
  if (!QResource::registerResource(pictureFile)) return false;
  LanguagePrefix() = kPrefix + language + "/";
  return true;
}

void UseEnglishPictures() { LanguagePrefix().clear(); }

QStringList BuiltInPictureNames() {
  LoadBuiltInPictures();
  QStringList names = PackedPictureNames();
  QDirIterator it(kPrefix, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) names << it.next().mid(kPrefix.size());
  names.sort();
  return names;
}

}  // namespace pomavert
