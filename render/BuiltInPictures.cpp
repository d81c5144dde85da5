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

}  // namespace

SharpImage BuiltInSharpPicture(const QString& name, QSize standInSize) {
  LoadBuiltInPictures();
  const SharpImage picture = ReadSharpPictureFile(kPrefix + name);
  return picture.isNull() ? SharpImage(StandIn(standInSize)) : picture;
}

QImage BuiltInPicture(const QString& name, QSize standInSize) {
  LoadBuiltInPictures();
  const QImage picture = ReadPictureFile(kPrefix + name);
  return picture.isNull() ? StandIn(standInSize) : picture;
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
