// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/PictureFiles.h"

#include <QFileInfo>
#include <QImageReader>

namespace pomavert {

namespace {

// Reads pictures as 32-bit RGB and ties each to its "@2x" neighbour. ReadSharpPictureFile reads
// the plain file at once; WithDoubledFile only stores a function that calls ReadPictureFile on the
// derived name later.
QString DoubledFileName(const QString& path) {
  const QFileInfo info(path);
  return info.path() + "/" + info.completeBaseName() + "@2x." + info.suffix();
}

}  // namespace

QImage ReadPictureFile(const QString& path) {
  QImageReader byName(path, QFileInfo(path).suffix().toLower().toLatin1());
  byName.setAutoDetectImageFormat(false);
  QImage picture = byName.read();
  // A missing file skips the second attempt; after other errors, load detects the format from the
  // contents.
  if (picture.isNull() && byName.error() != QImageReader::FileNotFoundError) picture.load(path);
  return picture.convertToFormat(QImage::Format_RGB32);
}

SharpImage ReadSharpPictureFile(const QString& path) {
  QImage plain = ReadPictureFile(path);
  if (plain.isNull()) return {};
  return WithDoubledFile(std::move(plain), path);
}

SharpImage WithDoubledFile(QImage plain, const QString& path) {
  // The name is captured by value because the function can run after `path` is gone.
  return SharpImage(std::move(plain), [doubled = DoubledFileName(path)] { return ReadPictureFile(doubled); });
}

}  // namespace pomavert
