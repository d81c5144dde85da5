// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/BallPictures.h"

#include <QCoreApplication>
#include <QFile>
#include <string>

#include "platform/ProgramFolder.h"
#include "platform/ui/ColorWord.h"
#include "platform/ui/PictureFiles.h"

namespace pomavert {

// Finds the ball pictures in the installation folder and reads them into the pictures the board is
// drawn from. The paths are built from BallSet or a cell code and read through
// LoadSharpPictureFile. A picture is handed over only once its read has succeeded, so a failed
// load leaves the caller's picture alone.
QImage LoadPictureFile(const std::filesystem::path& path) {
  return ReadPictureFile(QString::fromStdString(path.string()));
}

SharpImage LoadSharpPictureFile(const std::filesystem::path& path) {
  return ReadSharpPictureFile(QString::fromStdString(path.string()));
}

std::filesystem::path BallSheetPath(const SettingsMirror& settings) {
  return InstallPath("\\Image\\mainball" + std::to_string(settings.BallSet) + ".bmp");
}

std::filesystem::path DisappearStripPath(CellCode code) {
  return InstallPath("\\Image\\ball" + std::to_string(code) + ".bmp");
}

bool LoadBallSheet(const SettingsMirror& settings, MediaMirror& media, SharpImage& picBall, QString* error) {
  const std::filesystem::path path = BallSheetPath(settings);
  SharpImage sheet = LoadSharpPictureFile(path);
  if (sheet.isNull()) {
    // The caller may pass null for error; the false result alone then tells it that nothing was
    // loaded.
    if (error)
      *error = QCoreApplication::translate("frmMain", "Can't read the ball pictures %1")
                   .arg(QString::fromStdString(path.string()));
    return false;
  }
  picBall = std::move(sheet);
  // sheet has been moved from by now, so the colour is read from picBall. DrawBoard later passes
  // it to DrawSprite with each ball.
  media.MaskColor = WordOf(picBall.x1.pixel(0, 0));
  return true;
}

bool LoadDisappearStrip(CellCode code, SharpImage& picBallDisappear) {
  SharpImage strip = LoadSharpPictureFile(DisappearStripPath(code));
  if (strip.isNull()) return false;
  picBallDisappear = std::move(strip);
  return true;
}

}  // namespace pomavert
