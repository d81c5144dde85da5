// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pomavert-gallery OUT.png [--folder DIR]
// Paints every built-in picture, every ball of the ball sheet, every frame of
// the disappear and blast strips and every button in each of its states on
// one sheet, so the whole art of the game can be judged at a glance.
#include <QApplication>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "assets/ButtonTable.h"
#include "assets/WindowLayout.h"
#include "game/GameState.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/PictureSurface.h"
#include "render/BallPictures.h"
#include "render/BoardDrawing.h"
#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"
#include "render/MaskedCopy.h"
#include "render/StoredButtons.h"

namespace pomavert {
namespace {

constexpr int kSheetWidth = 1400;
constexpr int kMargin = 16;
const QColor kPaper(38, 44, 56);
const QColor kInk(230, 232, 238);

// Lays pictures out left to right in rows, each with a caption below.
class Sheet {
 public:
  // The canvas has a fixed height and does not grow; Finished cuts off what was not used.
  Sheet() : image_(kSheetWidth, 8000, QImage::Format_RGB32) { image_.fill(kPaper); }

  // Closes any open row first, then moves y_ 34 pixels down, leaving x_ at the margin so that the
  // next picture starts directly under the text.
  void Heading(const QString& text) {
    NewRow();
    QPainter painter(&image_);
    QFont font("Liberation Sans");
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(kMargin, y_ + 22, text);
    y_ += 34;
  }

  void Place(const QImage& picture, const QString& caption) {
    const int captionHeight = caption.isEmpty() ? 0 : 16;
    // The right limit is 1400 - 16 = 1384: a picture 100 wide at x 1300 would end at 1400 and
    // moves to a new row. Only the picture's width is tested, not its caption's, and a picture too
    // wide for any row is still drawn from the margin.
    if (x_ + picture.width() > kSheetWidth - kMargin) NewRow();
    QPainter painter(&image_);
    painter.drawImage(x_, y_, picture);
    if (!caption.isEmpty()) {
      QFont font("Liberation Sans");
      font.setPixelSize(11);
      painter.setFont(font);
      painter.setPen(kInk.darker(130));
      painter.drawText(QRect(x_, y_ + picture.height() + 2, std::max(picture.width(), 60), 14),
                       Qt::AlignLeft, caption);
    }
    // A caption reserves at least 60 pixels: a picture 36 wide advances x_ by 72 with a caption
    // and by 48 without one.
    x_ += std::max(picture.width(), caption.isEmpty() ? 0 : 60) + 12;
    // The tallest picture decides the row: one 36 high with a caption needs 36 + 16 + 10 = 62
    // pixels.
    rowHeight_ = std::max(rowHeight_, picture.height() + captionHeight + 10);
  }

  void NewRow() {
    // An empty row takes no height, so calling this twice in a row, as a Heading after an explicit
    // NewRow does, adds no gap.
    if (x_ > kMargin) y_ += rowHeight_;
    x_ = kMargin;
    rowHeight_ = 0;
  }

  QImage Finished() {
    // Without this the height of the last row would be missing from y_ and the row would be
    // cropped away.
    NewRow();
    return image_.copy(0, 0, kSheetWidth, y_ + kMargin);
  }

 private:
  QImage image_;
  int x_ = kMargin;
  int y_ = kMargin;
  int rowHeight_ = 0;
};

// A row of cells on the board's tiles, each drawn with the masked copy.
QImage OnTiles(const QImage& back, int cells, const std::function<void(PictureSurface&, int)>& draw) {
  PictureSurface strip;
  strip.SetBounds(0, 0, 36 * cells, 36);
  // Tiles alternate between the two at x 0 and x 36 of the background: cell 3 takes the one at 36
  // and puts it at 108. All tiles are laid before any cell is drawn on them.
  for (int i = 0; i < cells; ++i) strip.CopyFrom(back, 36 * (i % 2), 0, 36, 36, 36 * i, 0);
  for (int i = 0; i < cells; ++i) draw(strip, i);
  return strip.Image();
}

// A button face over a chequer, so its see-through corners show.
QImage OverChequer(const QImage& face) {
  // The format has no alpha channel, so transparent parts of the face blend with the squares
  // painted beneath.
  QImage out(face.size(), QImage::Format_RGB32);
  QPainter painter(&out);
  for (int y = 0; y < out.height(); y += 4)
    for (int x = 0; x < out.width(); x += 4)
      painter.fillRect(x, y, 4, 4, ((x + y) / 4) % 2 ? QColor(255, 255, 255) : QColor(200, 60, 200));
  painter.drawImage(0, 0, face);
  return out;
}

void AddBuiltInPictures(Sheet& sheet) {
  sheet.Heading("Built-in pictures");
  const QStringList names = BuiltInPictureNames();
  if (names.isEmpty()) sheet.Place(QImage(1, 1, QImage::Format_RGB32), "(none built in)");
  // The button skins are left out here because AddButtons shows them through real buttons.
  for (const QString& name : names)
    if (!name.startsWith("buttons/")) sheet.Place(BuiltInPicture(name), name);
}

void AddBallSheet(Sheet& sheet, const QImage& back) {
  GameState state;
  SharpImage balls;
  sheet.Heading("Ball sheet Image/mainball1.bmp, drawn on the tiles (rows 1-11, frames 1-6)");
  if (!LoadBallSheet(state, state, balls)) {
    sheet.Place(QImage(1, 1, QImage::Format_RGB32), "(no ball sheet in the installation)");
    return;
  }
  sheet.Place(balls.x1, "the file as it is");
  sheet.NewRow();
  for (int row = 1; row <= 11; ++row) {
    // Cells count from 0 and frames from 1, hence i + 1. The lambda is used within this call, so
    // capturing row and balls by reference is fine.
    sheet.Place(OnTiles(back, 6, [&](PictureSurface& dest, int i) {
                  DrawSprite(dest, 36 * i, 0, 36, 36, balls, row, i + 1, 36, state.MaskColor);
                }),
                QString("row %1").arg(row));
    // Breaks after rows 3, 6 and 9; rows 10 and 11 stay open until the next heading closes them.
    if (row % 3 == 0) sheet.NewRow();
  }
}

void AddStrips(Sheet& sheet, const QImage& back, const BoardPictures& built) {
  GameState state;
  SharpImage balls;
  LoadBallSheet(state, state, balls);
  sheet.Heading("Disappear strips Image/ball<c>.bmp (17 frames) and the built-in blast strip (11 frames)");
  // Every strip gets a row to itself; 17 frames take 17 x 36 = 612 pixels.
  auto addStrip = [&](const SharpImage& strip, int frames, const QString& caption) {
    sheet.Place(OnTiles(back, frames, [&](PictureSurface& dest, int i) {
                  DrawStripFrame(dest, 36 * i, 0, 36, 36, strip, i + 1, state.MaskColor);
                }),
                caption);
    sheet.NewRow();
  };
  addStrip(built.picBallDisappear, 17, "built-in disappear.png");
  // The codes skip 9, 10 and 19. A strip that fails to load is simply left out, with no
  // placeholder.
  for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21}) {
    SharpImage strip;
    if (LoadDisappearStrip(static_cast<CellCode>(code), strip))
      addStrip(strip, 17, QString("ball%1.bmp").arg(code));
  }
  addStrip(built.picBomb, 11, "blast.png");
}

void AddButtons(Sheet& sheet) {
  sheet.Heading("Buttons: up, over, down, disabled");
  for (const layout::ButtonRow& row : layout::kButtonTable) {
    ButtonEx button;
    LoadStoredButton(button, row.window, row.control, row.index);
    const QString name = QString::fromStdString(layout::SkinBaseName(row));
    // The order follows the heading: 1 is up, 2 is over and 0 is down. Only the up face carries
    // the name, as it comes first in the row.
    for (int value : {1, 2, 0}) {
      button.SetValue(value);
      sheet.Place(OverChequer(button.FaceImage()), value == 1 ? name : QString());
    }
    // The button was last set to value 0, and it is disabled only after the three enabled faces
    // have been taken.
    button.SetEnabled(false);
    sheet.Place(OverChequer(button.FaceImage()), QString());
    sheet.NewRow();
  }
}

void AddBoard(Sheet& sheet, const QImage& back) {
  (void)back;
  sheet.Heading("A board, the preview and the score, as the game draws them");
  PictureSurface main, next, score;
  main.SetBounds(0, 0, layout::kBoard.width, layout::kBoard.height);
  next.SetBounds(0, 0, layout::kPreview.width, layout::kPreview.height);
  score.SetBounds(0, 0, layout::kScore.width, layout::kScore.height);
  BoardPictures pictures;
  // The pictures point at the local surfaces, which therefore have to live until the drawing and
  // the final Image calls are done.
  pictures.picMain = &main;
  pictures.picNext = &next;
  pictures.picScore = &score;
  LoadBuiltInBoardPictures(pictures);
  GameState state;
  state.Level = 5;
  // Without a ball sheet the section ends here with nothing but its heading.
  if (!LoadBallSheet(state, state, pictures.picBall)) return;
  const CellCode codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21};
  int i = 0;
  for (CellCode code : codes) {
    // Nine codes fill row 1 and the next nine row 3: i = 8 lands on (9, 1) and i = 9 on (1, 3).
    state.Board(1 + i % 9, 1 + 2 * (i / 9)) = code;
    ++i;
  }
  // The eight codes repeat along row 9, so column 8 holds 8 and column 9 holds 1 again.
  for (int x = 1; x <= 9; ++x) state.Board(x, 9) = static_cast<CellCode>(1 + (x - 1) % 8);
  state.Board(5, 6) = NoMoveCell;
  state.NextBalls = {0, 3, 14, PlusBomb};
  DrawBoard(state, state, pictures);
  DrawNextBalls(state, pictures);
  score.Clear();
  DrawScore(pictures, 12345);
  sheet.Place(main.Image(), "picMain");
  sheet.Place(next.Image(), "picNext");
  sheet.Place(score.Image(), "picScore: 12345");
}

}  // namespace
}  // namespace pomavert

int main(int argc, char** argv) {
  using namespace pomavert;
  // The last argument 0 keeps a platform the user has already chosen. It must be set before
  // QApplication is constructed, which picks the platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The output name has to come first; an option in its place gives the usage text and exit code
  // 2.
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: pomavert-gallery OUT.png [--folder INSTALLATION]\n");
    return 2;
  }
  // Set before the first picture is loaded, since the ball sheet and the strips are looked up in
  // the installation.
  SetProgramFolder(FolderOption(argc, argv).value_or(POMAVERT_GALLERY_DEFAULT_FOLDER));
  QApplication app(argc, argv);

  BoardPictures built;
  // Loaded once for all sections: its background supplies the tiles for AddBallSheet and
  // AddStrips, and its strips go to AddStrips.
  LoadBuiltInBoardPictures(built);
  Sheet sheet;
  AddBuiltInPictures(sheet);
  AddBallSheet(sheet, built.picBack.x1);
  AddStrips(sheet, built.picBack.x1, built);
  AddButtons(sheet);
  AddBoard(sheet, built.picBack.x1);
  const QImage result = sheet.Finished();
  if (!result.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "pomavert-gallery: can't write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %d x %d\n", argv[1], result.width(), result.height());
  return 0;
}
