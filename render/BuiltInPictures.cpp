#include "render/BuiltInPictures.h"

#include <QDirIterator>
#include <QFile>

#ifdef POMAVERT_HAVE_PICTURES
#include "assets/Pictures.h"
#endif

namespace pomavert {

namespace {

const QString kPrefix = ":/pictures/";

void MakePicturesAvailable() {
#ifdef POMAVERT_HAVE_PICTURES
  LoadBuiltInPictures();
#endif
}

}  // namespace

bool HasBuiltInPicture(const QString& name) {
  MakePicturesAvailable();
  return QFile::exists(kPrefix + name);
}

QImage BuiltInPicture(const QString& name, QSize standInSize) {
  MakePicturesAvailable();
  QImage picture(kPrefix + name);
  if (!picture.isNull()) return picture.convertToFormat(QImage::Format_RGB32);
  QImage standIn(standInSize, QImage::Format_RGB32);
  standIn.fill(qRgb(96, 96, 96));
  return standIn;
}

QStringList BuiltInPictureNames() {
  MakePicturesAvailable();
  QStringList names;
  QDirIterator it(kPrefix, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) names << it.next().mid(kPrefix.size());
  names.sort();
  return names;
}

}  // namespace pomavert
