#include "render/BallPictures.h"

#include <QFile>
#include <string>

#include "platform/ProgramFolder.h"
#include "platform/ui/ColorWord.h"

namespace pomavert {

QImage LoadPictureFile(const std::filesystem::path& path) {
  QImage picture;
  if (!picture.load(QString::fromStdString(path.string()))) return {};
  return picture.convertToFormat(QImage::Format_RGB32);
}

std::filesystem::path BallSheetPath(const GameState& state) {
  return InstallPath("\\Image\\mainball" + std::to_string(state.BallSet) + ".bmp");
}

std::filesystem::path DisappearStripPath(CellCode code) {
  return InstallPath("\\Image\\ball" + std::to_string(code) + ".bmp");
}

bool LoadBallSheet(GameState& state, QImage& picBall, QString* error) {
  const std::filesystem::path path = BallSheetPath(state);
  QImage sheet = LoadPictureFile(path);
  if (sheet.isNull()) {
    if (error) *error = "Can't read the ball pictures " + QString::fromStdString(path.string());
    return false;
  }
  picBall = std::move(sheet);
  state.MaskColor = WordOf(picBall.pixel(0, 0));
  return true;
}

bool LoadDisappearStrip(CellCode code, QImage& picBallDisappear) {
  QImage strip = LoadPictureFile(DisappearStripPath(code));
  if (strip.isNull()) return false;
  picBallDisappear = std::move(strip);
  return true;
}

}  // namespace pomavert
