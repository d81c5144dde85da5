#include "render/BuiltInPictures.h"

#include <QDirIterator>
#include <QFile>

#include "assets/Pictures.h"
#include "platform/ui/PictureFiles.h"

namespace pomavert {

namespace {

const QString kPrefix = ":/pictures/";

}  // namespace

SharpImage BuiltInSharpPicture(const QString& name, QSize standInSize) {
  const QString doubled = DoubledFileName(kPrefix + name).mid(kPrefix.size());
  return SharpImage(BuiltInPicture(name, standInSize),
                    [doubled] { return HasBuiltInPicture(doubled) ? BuiltInPicture(doubled) : QImage(); });
}

bool HasBuiltInPicture(const QString& name) {
  LoadBuiltInPictures();
  return QFile::exists(kPrefix + name);
}

QImage BuiltInPicture(const QString& name, QSize standInSize) {
  LoadBuiltInPictures();
  const QImage picture = ReadPictureFile(kPrefix + name);
  if (!picture.isNull()) return picture.convertToFormat(QImage::Format_RGB32);
  QImage standIn(standInSize, QImage::Format_RGB32);
  standIn.fill(qRgb(96, 96, 96));
  return standIn;
}

QStringList BuiltInPictureNames() {
  LoadBuiltInPictures();
  QStringList names;
  QDirIterator it(kPrefix, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) names << it.next().mid(kPrefix.size());
  names.sort();
  return names;
}

}  // namespace pomavert
