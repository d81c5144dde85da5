// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every picture, sound and piece of music of the game:
//   pomavert_assetgen --install <folder> --pictures <folder>
// The installation folder receives Image/ and Sounds/; the
// pictures folder receives the pictures that are built into the program, and
// the desktop icons in icons/hicolor/. Every built-in picture comes twice: as
// named, in pictures.pack, ready to draw, and with "@2x" before its extension
// at twice the width and height, as a PNG.
//
//   pomavert_assetgen --translation <pomavert_xx.qm> --language-pictures <folder>
// paints the pictures that carry words again in that language, writes those
// that differ from the English ones into the folder, and lists them in
// pictures.qrc under :/pictures/<xx>/, for the build to compile into the
// language's picture file beside its translation.
//
//   pomavert_assetgen --translation <pomavert_xx.qm> --check-words
// paints the same and fails, naming them, when words run out of their box.
//
//   pomavert_assetgen --help-pages <folder>
// writes help.html and help_<xx>.html into the installation folder, their
// words from the compiled translations in its translations/.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "assets/generator/Art.h"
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
}

// The help page in English and in every language of kHelpLanguages, whose
// words come from the compiled translations in the installation's
// translations/.
void WriteHelpPages(const QDir& install) {
  Check(WriteBytes(HelpPage().toUtf8(), install.filePath("help.html")), "help.html");
  for (const std::string_view language : pomavert::kHelpLanguages) {
    const QString name = QString::fromStdString(pomavert::HelpFileName(language));
    const QString page = HelpPage(language, install.filePath(QStringLiteral("translations")));
    Check(!page.isEmpty() && WriteBytes(page.toUtf8(), install.filePath(name)), name);
  }
}

using NamedPictures = std::vector<std::pair<QString, QImage>>;

enum class Pictures { All, WithWords };

// Every built-in picture at one scale, by name; or only those that carry
// words, which each language has painted again.
NamedPictures PaintPictures(int scale, Pictures which = Pictures::All) {
  struct Built {
    const char* name;
    std::function<QImage(int)> paint;
    bool words;
  };
  NamedPictures painted;
  const Built built[] = {
      {"blast.png", BlastStrip, false},
      {"disappear.png", [](int s) { return DisappearStrip(1, s); }, false},
      {"back.png", Tiles, false},
      {"nomove.png", BlockedCell, false},
      {"digits.png", Digits, false},
      {"next.png", PreviewBack, false},
      {"main.png", MainBackground, true},
      {"options.png", OptionsPanel, true},
      {"tick.png", Tick, false},
      {"face.png", Face, false},
      {"pupil.png", Pupil, false},
      {"icon.png", [](int s) { return ProgramIcon(64 * s); }, false},
      {"cursor_link.png", LinkCursor, false},
      {"title.png", TitleIcon, false},
      {"dialog_top.png", DialogTop, false},
      {"dialog_name.png", DialogNamePage, true},
      {"dialog_upload.png", DialogUploadPage, true},
      {"msg.png", MessageBack, false},
      {"toplist.png", TopListBack, true},
  };
  const bool all = which == Pictures::All;
  for (const Built& picture : built)
    if (all || picture.words) painted.emplace_back(AtScale(picture.name, scale), picture.paint(scale));
  for (const pomavert::layout::ButtonRow& button : pomavert::layout::kButtonTable)
    if (all || *button.words != '\0')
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

// "de" of ".../pomavert_de.qm", "pt_BR" of "pomavert_pt_BR.qm".
QString LanguageOf(const QString& translation) {
  return QFileInfo(translation).completeBaseName().section('_', 1);
}

QByteArray ResourceList(const QString& language, const QStringList& names) {
  QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/pictures/" + language.toUtf8() + "\">\n";
  for (const QString& name : names) qrc += "  <file>" + name.toUtf8() + "</file>\n";
  return qrc + "</qresource>\n</RCC>\n";
}

// The pictures with words in the translation's language; only those that
// differ from the English ones are written, the rest the game takes from
// its own. Without a folder it only checks that every text fits its box.
int PaintLanguage(const QString& translation, const QString& folder) {
  const NamedPictures english[] = {PaintPictures(1, Pictures::WithWords), PaintPictures(2, Pictures::WithWords)};
  QTranslator translator;
  if (!translator.load(translation) || !QCoreApplication::installTranslator(&translator)) {
    std::fprintf(stderr, "pomavert_assetgen: cannot read the translation %s\n", qPrintable(translation));
    return 1;
  }
  WordsThatDoNotFit().clear();
  QStringList written;
  for (int scale : {1, 2}) {
    const NamedPictures painted = PaintPictures(scale, Pictures::WithWords);
    for (std::size_t i = 0; i < painted.size(); ++i) {
      const auto& [name, picture] = painted[i];
      if (folder.isEmpty() || picture == english[scale - 1][i].second) continue;
      Check(WritePng(picture, QDir(folder).filePath(name)), name);
      written << name;
    }
  }
  if (!folder.isEmpty()) {
    Check(WriteBytes(ResourceList(LanguageOf(translation), written), QDir(folder).filePath("pictures.qrc")),
          "pictures.qrc");
    return failures == 0 ? 0 : 1;
  }
  WordsThatDoNotFit().removeDuplicates();
  for (const QString& words : WordsThatDoNotFit())
    std::fprintf(stderr, "%s: %s\n", qPrintable(LanguageOf(translation)), qPrintable(words));
  return WordsThatDoNotFit().isEmpty() ? 0 : 1;
}

QString ValueAfter(const QStringList& args, const char* option) {
  const int at = args.indexOf(option);
  return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (const QString translation = ValueAfter(args, "--translation"); !translation.isEmpty()) {
    const QString folder = ValueAfter(args, "--language-pictures");
    if (folder.isEmpty() && !args.contains("--check-words")) {
      std::fprintf(stderr,
                   "usage: pomavert_assetgen --translation <qm> (--language-pictures <folder> | --check-words)\n");
      return 2;
    }
    return PaintLanguage(translation, folder);
  }
  if (const QString install = ValueAfter(args, "--help-pages"); !install.isEmpty()) {
    WriteHelpPages(QDir(install));
    return failures == 0 ? 0 : 1;
  }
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
