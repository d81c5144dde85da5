// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/frmTopList.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

#include "dialogs/DialogControls.h"
#include "dialogs/MessageTexts.h"
#include "dialogs/ReplayTexts.h"
#include "game/ReplayFile.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/ui/PictureSurface.h"
#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"
#include "scores/TopListReplays.h"
#include "render/ClickArea.h"
#include "render/StoredButtons.h"
#include "scores/InstallationSettings.h"
#include "scores/Upload.h"
#include "scores/UploadAddress.h"

namespace pomavert {
namespace {

// Lays out the high score window, fills its pages from the list file and turns clicks and keys
// into actions on a record. The constructor reads the list into list_ and stacks one page per
// block, so showing a level means raising its page. ShownPage and a row together index both the
// labels and list_.Records, so the two must be refreshed together after a reset. Mouse, menu and
// keyboard all end in WatchRow or SaveRow. Watching and uploading leave watch_ or uploadChosen_
// set and close the window, for the opener to read.
constexpr ColorWord kListGrey = 0xE0E0E0;
constexpr ColorWord kShownCaption = 255;  // red
constexpr ColorWord kOtherCaption = 0;    // black
// Left edges in page pixels of rank, name, score, date and time. SetNameCell takes the name's room
// from the second and third, so moving either changes where names are cut.
constexpr std::array kColumns = {8, 24, 176, 224, 296};
constexpr int kFirstRowTop = 8;
constexpr int kRowHeight = 24;

QFont ListFont() {
  // Sized in pixels, not points, so that the text keeps fitting the fixed rows and columns
  // whatever the screen's resolution.
  QFont font("Arial");
  font.setPixelSize(12);  // 9 point
  return font;
}

// The page is the label's parent, so the label is raised and deleted with it. It has no fitting
// size until SetCell gives it a text.
QLabel* MakeTableLabel(QWidget* page, int column, int row) {
  auto* label = new QLabel(page);
  label->setFont(ListFont());
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->move(kColumns[column], kFirstRowTop + kRowHeight * row);
  return label;
}

void SetCell(QLabel* label, const QString& text) {
  label->setText(text);
  // No layout manages these labels. Without this a longer text would be cut at the size of the one
  // before.
  label->adjustSize();
}

// A name of 20 wide characters (Chinese, Japanese) is wider than its column:
// it ends in an ellipsis there, and its tooltip shows it whole.
void SetNameCell(QLabel* label, const QString& name) {
  // 176 - 24 - 4 = 148 pixels, the 4 being a gap before the score.
  const int room = kColumns[2] - kColumns[1] - 4;
  const QString shown = label->fontMetrics().elidedText(name, Qt::ElideRight, room);
  SetCell(label, shown);
  // Setting an empty tooltip matters when a row is filled again: a short name must not keep the
  // long name of the record before it.
  label->setToolTip(shown == name ? QString() : name);
}

constexpr char kReplaySuffix[] = ".pomavert-replay";

// A file name offered for a record's replay: its name and score, with
// anything that could lead the name out of the folder or trouble a file
// manager replaced.
QString SuggestedReplayName(const TopRecord& record) {
  // " Ann B. " with a score of 120 gives "Ann_B_-120.pomavert-replay". A character outside the
  // basic plane is two QChars, neither of them a letter, and so becomes two underscores.
  QString name = QString::fromStdString(record.EntryName).trimmed();
  for (QChar& c : name)
    if (!c.isLetterOrNumber() && c != '-' && c != '_') c = '_';
  // Reached by a name that is empty or all spaces; one of punctuation alone has become underscores
  // by now.
  if (name.isEmpty()) name = "replay";
  return name + "-" + QString::number(DecodeScore(record)) + kReplaySuffix;
}

// The chooser used when the caller supplies none. It returns an empty string when the player
// cancels, and SaveRow counts on that.
QString AskForSaveFile(QWidget* owner, const QString& suggested) {
  return QFileDialog::getSaveFileName(
      owner, QCoreApplication::translate("frmTopList", "Save the replay"), QDir::home().filePath(suggested),
      QCoreApplication::translate("frmTopList", "Pomavert replays (*.pomavert-replay)"));
}

}  // namespace

// `scores` is held by reference for later resets, so it must outlive the window. `services` is
// moved from here, so the body has to use services_.
frmTopList::frmTopList(QWidget* owner, const BoardAndScore& game, HighScoreMirror& scores, DialogServices services)
    : SkinnedWindow(owner, "frmTopList", "toplist.png", SizeOf(layout::kTopListWindow)), scores_(scores), services_(std::move(services)) {
  Image1 = MakeTitleStrip(this, ToRect(layout::kTopListTitle));
  Image2 = MakeTitleIcon();
  cmdColse = MakeButton(this, "cmdColse", QT_TRANSLATE_NOOP("Buttons", "Close"));
  connect(cmdColse, &ButtonEx::Click, this, &QWidget::close);
  SetCloseButton(cmdColse);

  for (int k = 0; k < kPlayableLevels; ++k) {
    cmdLevel[k] = MakeButton(this, "cmdLevel", {}, k);
    // k is captured by value because the click comes long after the loop has ended.
    connect(cmdLevel[k], &ButtonEx::Click, this, [this, k] { ShowLevel(k); });
  }
  cmdClear = MakeButton(this, "cmdClear");
  cmdUpLoad = MakeButton(this, "cmdUpLoad");
  connect(cmdClear, &ButtonEx::Click, this, &frmTopList::ClearPressed);
  connect(cmdUpLoad, &ButtonEx::Click, this, &frmTopList::UploadPressed);

  auto* link = new LinkLabel(QCoreApplication::translate("frmTopList", "High Score Online"), this);
  QFont linkFont = StoredButtonFont();
  linkFont.setUnderline(true);
  link->setFont(linkFont);
  const QRect room = ToRect(layout::kOnlineLink);
  // No wider than its text, so that the link cursor does not show over the empty room beside it.
  link->setGeometry(room.x(), room.y(), std::min(room.width(), link->sizeHint().width()), room.height());
  QPalette blue = link->palette();
  // Blue: a ColorWord keeps red in its lowest byte, as kShownCaption shows, and blue in its
  // highest.
  blue.setColor(QPalette::WindowText, ColorOf(0xFF0000));
  link->setPalette(blue);
  // The pointing spot is 9 pixels across and 2 down in the 32 by 32 picture.
  link->setCursor(QCursor(QPixmap::fromImage(BuiltInPicture("cursor_link.png", {32, 32})), 9, 2));
  connect(link, &LinkLabel::Click, this, &frmTopList::OpenOnlineList);
  labnet = link;

  if (!services_.chooseSaveFile) services_.chooseSaveFile = AskForSaveFile;
  list_ = ReadTopList(services_.files);
  for (int p = 0; p < kHighScoreBlocks; ++p) {
    BuildPage(p);
    FillPage(p, list_);
  }
  // Levels count from 1 and pages from 0, so level 3 shows page 2.
  const int level = PlayableLevel(game.Level);
  ShownPage = level - 1;
  // Of overlapping sibling widgets the one made last lies on top, so the page wanted must be
  // raised explicitly.
  picList[ShownPage]->raise();
  cmdLevel[ShownPage]->SetForeColor(kShownCaption);
}

// Makes the labels of one page and writes the ranks, which do not depend on the records. The other
// cells stay empty until FillPage, which needs these labels to exist.
void frmTopList::BuildPage(int page) {
  auto* pic = MakeSurface(this, layout::kTopListPage);
  pic->SetBackColor(kListGrey);
  pic->Clear();
  picList[page] = pic;
  // A double-click on a row watches its replay; the right button offers
  // watching and saving it.
  pic->installEventFilter(this);
  for (int k = 0; k < kEntriesPerLevel; ++k) {
    // With eight rows a page, row 3 of page 2 is 8 * 2 + 3 = 19, in the labels and in the list's
    // records alike.
    const int index = kEntriesPerLevel * page + k;
    Label1[index] = MakeTableLabel(pic, 0, k);
    SetCell(Label1[index], QString::number(k + 1) + ":");
    Label2[index] = MakeTableLabel(pic, 1, k);
    Label3[index] = MakeTableLabel(pic, 2, k);
    Label4[index] = MakeTableLabel(pic, 3, k);
    Label5[index] = MakeTableLabel(pic, 4, k);
  }
}

void frmTopList::FillRow(int index, const TopRecord& record) {
  SetNameCell(Label2[index], QString::fromStdString(ShownName(record)));
  SetCell(Label3[index], QString::number(DecodeScore(record)));
  SetCell(Label4[index], QString::fromStdString(FormatShortDate(FromOleDate(record.EntryDate))));
  SetCell(Label5[index], QString::fromStdString(FormatPlayTime(record.PlaySeconds)));
}

void frmTopList::FillPage(int page, const TopList& list) {
  for (int k = 0; k < kEntriesPerLevel; ++k) {
    const int index = kEntriesPerLevel * page + k;
    FillRow(index, list.Records[index]);
  }
}

void frmTopList::ShowLevel(int index) {
  for (int k = 0; k < kPlayableLevels; ++k) cmdLevel[k]->SetForeColor(k == index ? kShownCaption : kOtherCaption);
  picList[index]->raise();
  ShownPage = index;
  // Must follow the change of ShownPage, which ChooseRow uses to find its labels. It also blackens
  // a row left red when this page was last shown.
  ChooseRow(-1);
}

void frmTopList::ClearPressed() {
  if (services_.messages.Ask(this, kClearQuestion)) ResetTopList();
}

// The page shows what the file holds afterwards, so a file that could not be
// written leaves the page as it was and the player is told.
void frmTopList::ResetTopList() {
  std::error_code error;
  if (!ResetTopListLevel(scores_, services_.files, ShownPage + 1, TopListRandom(), &error)) {
    services_.messages.Show(this, {NothingClearedText(services_.files.List, error)});
    return;
  }
  // Read again before the replays are tidied: the old list_ still names the cleared records, and
  // their replays would count as listed.
  list_ = ReadTopList(services_.files);
  // The cleared records take their replays with them.
  RemoveUnlistedReplays(services_.files, list_);
  FillPage(ShownPage, list_);
}

void frmTopList::UploadPressed() {
  // Set before closing, so that whatever reacts to the close already finds it true.
  uploadChosen_ = true;
  close();
  QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- replays of the rows

int frmTopList::RowAt(int y) const {
  // Tested before dividing, because integer division rounds toward zero: y = 0 would give -8 / 24
  // = 0, the first row.
  if (y < kFirstRowTop) return -1;
  // y = 60 gives 52 / 24 = 2. The eighth row ends at y = 199; 200 gives 8 and is refused below.
  const int row = (y - kFirstRowTop) / kRowHeight;
  return row < kEntriesPerLevel ? row : -1;
}

// Marks the row in red and repaints the others of the shown page black. A row of -1 matches none,
// which clears the choice.
void frmTopList::ChooseRow(int row) {
  chosenRow_ = row;
  for (int k = 0; k < kEntriesPerLevel; ++k) {
    const int index = kEntriesPerLevel * ShownPage + k;
    for (QLabel* label : {Label1[index], Label2[index], Label3[index], Label4[index], Label5[index]}) {
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, k == row ? ColorOf(kShownCaption) : Qt::black);
      label->setPalette(palette);
    }
  }
}

// The replay of a row, or nothing after telling the player why.
std::optional<Replay> frmTopList::RowReplay(int row) {
  if (row < 0 || row >= kEntriesPerLevel) return std::nullopt;
  const TopRecord& record = list_.Records[kEntriesPerLevel * ShownPage + row];
  ReplayReadFault fault;
  std::optional<Replay> replay = ReadRecordReplay(services_.files, ShownPage + 1, record, &fault);
  if (replay) return replay;
  // A replay file that does not exist gets a plain message of its own; other faults are shown with
  // their reason and the file's path.
  if (fault.kind == ReplayReadFault::Kind::Unreadable && fault.error == std::errc::no_such_file_or_directory)
    services_.messages.Show(this, {QCoreApplication::translate("frmTopList", "This record has no replay to watch.")});
  else
    services_.messages.Show(
        this, {UnwatchableReplayText(ReplayFaultText(fault), RecordReplayPath(services_.files, ShownPage + 1, record))});
  return replay;
}

void frmTopList::WatchRow(int row) {
  // A failed read empties watch_ as well, so an earlier choice cannot linger, and the window stays
  // open.
  watch_ = RowReplay(row);
  if (watch_) close();
}

void frmTopList::SaveRow(int row) {
  // Read before asking for a file, so that the player is not asked to name one for a replay that
  // cannot be read.
  const std::optional<Replay> replay = RowReplay(row);
  if (!replay) return;
  const TopRecord& record = list_.Records[kEntriesPerLevel * ShownPage + row];
  QString file = services_.chooseSaveFile(this, SuggestedReplayName(record));
  if (file.isEmpty()) return;
  // A typed "game" becomes "game.pomavert-replay", which the dialog's filter will list.
  if (!file.endsWith(kReplaySuffix)) file += kReplaySuffix;
  std::error_code error;
  if (!WriteReplayFile(file.toStdString(), *replay, &error))
    services_.messages.Show(this, {ReplayNotSavedText(file.toStdString(), error)});
}

void frmTopList::OfferRowMenu(int row, const QPoint& where) {
  // Chosen first, so that the row stands out while its menu is open.
  ChooseRow(row);
  QMenu menu(this);
  QAction* watch = menu.addAction(QCoreApplication::translate("frmTopList", "Watch the replay"));
  QAction* save = menu.addAction(QCoreApplication::translate("frmTopList", "Save the replay as..."));
  // Blocks until the menu closes, and gives null when it is dismissed, which matches neither
  // action.
  const QAction* picked = menu.exec(where);
  if (picked == watch) WatchRow(row);
  else if (picked == save) SaveRow(row);
}

bool frmTopList::eventFilter(QObject* watched, QEvent* event) {
  if (watched != picList[ShownPage]) return SkinnedWindow::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Only the height counts, so the gaps between cells belong to the row too. A double-click on a
    // cell reaches the page as well, since a plain QLabel passes mouse events on to its parent in
    // the parent's coordinates.
    if (mouse->button() == Qt::LeftButton && RowAt(mouse->position().toPoint().y()) >= 0) {
      WatchRow(RowAt(mouse->position().toPoint().y()));
      return true;
    }
  } else if (event->type() == QEvent::ContextMenu) {
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    const int row = RowAt(menu->pos().y());
    // Outside the rows the event goes on to the base class.
    if (row >= 0) {
      OfferRowMenu(row, menu->globalPos());
      return true;
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}

// Up and Down choose a row, Enter watches its replay and Ctrl+S saves it;
// with no row chosen Enter presses the focused button as before.
void frmTopList::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Down || key == Qt::Key_Up) {
    const int step = key == Qt::Key_Down ? 1 : -1;
    // With no row chosen, Down starts at row 0 and Up at row 7. From there the choice stops at the
    // ends instead of wrapping: Down on row 7 stays on 7.
    ChooseRow(chosenRow_ < 0 ? (step > 0 ? 0 : kEntriesPerLevel - 1)
                             : std::clamp(chosenRow_ + step, 0, kEntriesPerLevel - 1));
  } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && chosenRow_ >= 0) {
    WatchRow(chosenRow_);
  } else if (key == Qt::Key_S && (event->modifiers() & Qt::ControlModifier) && chosenRow_ >= 0) {
    SaveRow(chosenRow_);
  } else if (key == Qt::Key_Menu && chosenRow_ >= 0) {
    // Opens at the chosen row's name: row 2 gives (24, 8 + 24 * 2) = (24, 56) on the page, turned
    // into the screen coordinates that the menu expects.
    OfferRowMenu(chosenRow_, picList[ShownPage]->mapToGlobal(QPoint(kColumns[1], kFirstRowTop + kRowHeight * chosenRow_)));
  } else {
    SkinnedWindow::keyPressEvent(event);
  }
}

void frmTopList::OpenOnlineList() {
  // An empty string means no problem. Otherwise the text itself is shown and no link is opened.
  if (const std::string problem = ScoreServerProblem(services_.scoreServer); !problem.empty()) {
    services_.messages.Show(this, {QString::fromStdString(problem)});
    return;
  }
  const std::string address = OnlineTopListAddress(services_.scoreServer);
  services_.openLink(QString::fromStdString(address));
}

}  // namespace pomavert
