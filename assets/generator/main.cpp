// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every picture, sound and piece of music of the game:
//   pomavert_assetgen --install <folder> --pictures <folder>
// The installation folder receives Image/, Sounds/ and help.html; the
// pictures folder receives the pictures that are built into the program, and
// the desktop icons in icons/hicolor/. Every built-in picture comes twice: as
// named, in pictures.pack, ready to draw, and with "@2x" before its extension
// at twice the width and height, as a PNG.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "assets/generator/Balls.h"
#include "assets/generator/Bitmap.h"
#include "assets/generator/Board.h"
#include "assets/generator/Buttons.h"
#include "assets/generator/HelpPage.h"
#include "assets/generator/Icon.h"
#include "assets/generator/Music.h"
#include "assets/generator/Sounds.h"
#include "assets/generator/Windows.h"
#include "assets/PicturePack.h"
#include "common/HelpFiles.h"

using namespace pomavert::art;

namespace {

int failures = 0;

void Check(bool ok, const QString& what) {
  if (!ok) {
    std::fprintf(stderr, "pomavert_assetgen: could not write %s\n", qPrintable(what));
    ++failures;
  }
}

bool WriteBytes(const QByteArray& bytes, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// "Image/ball5.bmp" at scale 1, "Image/ball5@2x.bmp" at scale 2.
QString AtScale(const QString& name, int scale) {
  if (scale == 1) return name;
  const qsizetype dot = name.lastIndexOf('.');
  return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

void WriteBitmapAt(const QString& name, int scale, const QImage& picture, const QDir& folder) {
  const QString path = AtScale(name, scale);
  Check(WriteBitmap24(picture, folder.filePath(path)), path);
}

void WriteInstallation(const QDir& install) {
  for (int scale : {1, 2}) {
    WriteBitmapAt("Image/mainball1.bmp", scale, BallSheet(scale), install);
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21})
      WriteBitmapAt(QStringLiteral("Image/ball%1.bmp").arg(code), scale, DisappearStrip(code, scale), install);
  }
  Check(WriteWave(NewGameChime(), install.filePath("Sounds/1.wav")), "1.wav");
  Check(WriteWave(ArrivalPops(), install.filePath("Sounds/2.wav")), "2.wav");
  Check(WriteWave(BlastBoom(), install.filePath("Sounds/4.wav")), "4.wav");
  Check(WriteWave(LineSparkle(), install.filePath("Sounds/5.wav")), "5.wav");
  Check(WriteBytes(OdeToJoyPiece(), install.filePath("Sounds/0.mid")), "0.mid");
  Check(WriteBytes(MeadowWaltz(), install.filePath("Sounds/1.mid")), "1.mid");
  Check(WriteBytes(HelpPage().toUtf8(), install.filePath("help.html")), "help.html");
  for (const std::string_view language : pomavert::kHelpLanguages) {
    const QString name = QString::fromStdString(pomavert::HelpFileName(language));
    const QString page = HelpPage(language);
    Check(!page.isEmpty() && WriteBytes(page.toUtf8(), install.filePath(name)), name);
  }
}

using NamedPictures = std::vector<std::pair<QString, QImage>>;

// Every built-in picture at one scale, by name.
NamedPictures PaintPictures(int scale) {
  NamedPictures painted;
  const std::pair<const char*, std::function<QImage(int)>> built[] = {
      {"blast.png", BlastStrip},
      {"disappear.png", [](int s) { return DisappearStrip(1, s); }},
      {"back.png", Tiles},
      {"nomove.png", BlockedCell},
      {"digits.png", Digits},
      {"next.png", PreviewBack},
      {"main.png", MainBackground},
      {"options.png", OptionsPanel},
      {"tick.png", Tick},
      {"face.png", Face},
      {"pupil.png", Pupil},
      {"icon.png", [](int s) { return ProgramIcon(64 * s); }},
      {"cursor_link.png", LinkCursor},
      {"title.png", TitleIcon},
      {"dialog_top.png", DialogTop},
      {"dialog_name.png", DialogNamePage},
      {"dialog_upload.png", DialogUploadPage},
      {"msg.png", MessageBack},
      {"toplist.png", TopListBack},
  };
  for (const auto& [name, paint] : built) painted.emplace_back(AtScale(name, scale), paint(scale));
  for (const pomavert::layout::ButtonRow& button : pomavert::layout::kButtonTable)
    for (SkinState state : {SkinState::Up, SkinState::Over, SkinState::Down})
      painted.emplace_back(AtScale(SkinName(button, state), scale), ButtonSkin(button, state, scale));
  return painted;
}

void WritePictures(const QDir& pictures) {
  QByteArray pack;
  QString problem;
  Check(pomavert::WritePicturePack(PaintPictures(1), &pack, &problem), "pictures.pack: " + problem);
  Check(WriteBytes(pack, pictures.filePath("pictures.pack")), "pictures.pack");
  for (const auto& [path, picture] : PaintPictures(2)) Check(WritePng(picture, pictures.filePath(path)), path);
}

// The desktop's icon theme folders, as the installation copies them.
void WriteIcons(const QDir& pictures) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString name = QStringLiteral("icons/hicolor/%1x%1/apps/pomavert.png").arg(size);
    Check(WritePng(ProgramIcon(size), pictures.filePath(name)), name);
  }
  const QString svg = QStringLiteral("icons/hicolor/scalable/apps/pomavert.svg");
  Check(WriteBytes(ProgramIconSvg(), pictures.filePath(svg)), svg);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const int installAt = args.indexOf("--install");
  const int picturesAt = args.indexOf("--pictures");
  if (installAt < 0 || picturesAt < 0 || installAt + 1 >= args.size() || picturesAt + 1 >= args.size()) {
    std::fprintf(stderr, "usage: pomavert_assetgen --install <folder> --pictures <folder>\n");
    return 2;
  }
  WriteInstallation(QDir(args[installAt + 1]));
  WritePictures(QDir(args[picturesAt + 1]));
  WriteIcons(QDir(args[picturesAt + 1]));
  return failures == 0 ? 0 : 1;
}
