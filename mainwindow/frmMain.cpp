// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/frmMain.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <cstdio>
#include <filesystem>

#include "assets/WindowLayout.h"
#include "common/HelpFiles.h"
#include "common/Version.h"
#include "dialogs/MessageTexts.h"
#include "dialogs/ReplayTexts.h"
#include "dialogs/EndGame.h"
#include "dialogs/GameDialogs.h"
#include "game/GameSetUp.h"
#include "game/SavedGame.h"
#include "mainwindow/BoardCursor.h"
#include "mainwindow/GameNote.h"
#include "mainwindow/GameRecording.h"
#include "mainwindow/RankedGame.h"
#include "mainwindow/RankedMark.h"
#include "mainwindow/OptionsPanel.h"
#include "mainwindow/ReplayViewer.h"
#include "mainwindow/ReplayWatcher.h"
#include "mainwindow/SystemMusicDevice.h"
#include "mainwindow/WatchingEyes.h"
#include "platform/DealtRandom.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/OpenLink.h"
#include "platform/ui/PictureSurface.h"
#include "platform/ui/Zoom.h"
#include "render/BallPictures.h"
#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"
#include "render/MaskedCopy.h"
#include "render/SoundEffects.h"
#include "scores/RankedClient.h"
#include "scores/Settings.h"
#include "scores/TopList.h"
#include "scores/TopListReplays.h"

namespace pomavert {
namespace {

constexpr int kMusicInterval = 400;
constexpr QRgb kWindowGrey = 0xFFCCCCCC;


}  // namespace

frmMain::frmMain(GameState& state) : frmMain(state, Services{}) {}

frmMain::frmMain(GameState& state, Services services)
    : SkinnedWindow(nullptr, "frmMain", "main.png", SizeOf(layout::kMainWindow)),
      state_(state),
      services_(std::move(services)),
      timers_(this) {
  if (!services_.messages.Show) services_.messages = GameMessages();
  if (!services_.openLink) services_.openLink = [](const QString& address) { return pomavert::OpenLink(address); };
  if (!services_.random) {
    ownRandom_ = std::make_unique<ClockSeededRandom>();
    services_.random = ownRandom_.get();
  }
  dealt_ = std::make_unique<DealtRandom>(*services_.random);
  recording_ = std::make_unique<GameRecording>(*dealt_, SavedGamePath());
  if (!services_.music) {
    ownMusic_ = std::make_unique<SystemMusicDevice>();
    services_.music = ownMusic_.get();
  }

  setWindowTitle(kTitleWithVersion);
  // The window itself holds the keyboard, so the keys play the board until
  // the player tabs to a button.
  setFocusPolicy(Qt::StrongFocus);
  setFocus();
  setWindowIcon(QIcon(QPixmap::fromImage(BuiltInPicture("icon.png", {32, 32}))));
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(kWindowGrey));
  setPalette(grey);
  setAutoFillBackground(true);

  BuildControls();
  pictures_.picMain = picMain;
  pictures_.picNext = picNext;
  pictures_.picScore = picScore;
  LoadBuiltInBoardPictures(pictures_);

  painter_ = std::make_unique<TurnPainter>(state_, state_, pictures_);
  turn_ = std::make_unique<TurnController>(state_, state_, *painter_, TurnEventsOfWindow(), timers_,
                                           recording_->Random());
  ranked_ = std::make_unique<RankedGame>(*dealt_, *recording_,
                                         RankedGame::Window{[this] { return OpenRankedClient(); },
                                                            [this](bool ranked) { ShowRanked(ranked); },
                                                            [this](const QString& note) { labNote->Show(note); }});
  turn_->SetDealGate(ranked_.get());
  replays_ = std::make_unique<ReplayViewer>(ReplayViewer::Window{
      this, &state_, painter_.get(), &timers_, turn_.get(), [this] { return TurnEventsOfWindow(); },
      [this](bool replay) { ShowReplay(replay); }});
  // While a replay is watched the timers carry its turns, not the game's.
  timers_.SetHandler([this](TurnTimer timer) { replays_->BoardTurn().Tick(timer); });
  music_ = std::make_unique<BackgroundMusic>(state_, *services_.music, [this](bool run) {
    if (run)
      timMusic->start(kMusicInterval);
    else
      timMusic->stop();
  });
  ConnectControls();
}

frmMain::~frmMain() = default;

void frmMain::BuildControls() {
  imgTitle = MakeTitleStrip(this, ToRect(layout::kTitleStrip));
  Image1 = MakeTitleIcon();
  cmdMin = MakeButton(this, "cmdMin", QT_TRANSLATE_NOOP("Buttons", "Min"));
  cmdColse = MakeButton(this, "cmdColse", QT_TRANSLATE_NOOP("Buttons", "Close"));

  picScore = MakeSurface(this, layout::kScore);
  picNext = MakeSurface(this, layout::kPreview);
  cmdNewGame = MakeButton(this, "cmdNewGame");
  cmdGameSet = MakeButton(this, "cmdGameSet");
  picEyes = new WatchingEyes(this);
  picMain = MakeSurface(this, layout::kBoard);
  cursor_ = new BoardCursor(picMain);
  picOption = new OptionsPanel(state_, this);
  imgRanked = new RankedMark(this);
  imgRanked->setGeometry(ToRect(layout::kRankedMark));
  imgRanked->hide();
  labNote = new GameNote(this, ToRect(layout::kBoard));

  // The best score of the level after its caption; both stay hidden, and
  // get their text just after the first frame (FillHiddenLabels).
  Label1 = new QLabel(this);
  Label1->move(layout::kMaxCaption.x, layout::kMaxCaption.y);
  Label1->hide();
  labMax = new QLabel(this);
  labMax->move(layout::kMaxScore.x, layout::kMaxScore.y);
  labMax->hide();

  timMusic = new QTimer(this);
  timMusic->setTimerType(Qt::PreciseTimer);

  // A replay file dropped on the window is watched.
  setAcceptDrops(true);
}

// What the turn tells the window besides drawing.
TurnEvents frmMain::TurnEventsOfWindow() {
  TurnEvents events;
  events.playSound = [this](std::string_view sound) { PlayGameSound(state_, state_, sound); };
  events.scoreChanged = [this](int shown) {
    shownScore_ = shown;
    DrawScore(pictures_, static_cast<std::int16_t>(shown));
  };
  events.boardLockChanged = [this](bool locked) { picMain->setEnabled(!locked); };
  events.gameEnded = [this] { EndTheGame(); };
  events.ballMoved = [this](Cell from, Cell to) {
    recording_->Moved(from, to, GameMilliseconds(state_, Now()));
    ranked_->Moved(from, to, recording_->LastEventMs());
  };
  events.arrivedWithoutMove = [this] { recording_->ArrivedWithoutMove(GameMilliseconds(state_, Now())); };
  return events;
}

void frmMain::ConnectControls() {
  connect(picMain, &PictureSurface::MouseUp, this, [this](int button, int, int x, int y) {
    BoardMouseUp(button, x, y);
  });
  connect(cmdNewGame, &ButtonEx::Click, this, &frmMain::NewGame);
  connect(cmdGameSet, &ButtonEx::Click, this, &frmMain::OpenOptions);
  connect(cmdMin, &ButtonEx::Click, this, &frmMain::Minimise);
  connect(cmdColse, &ButtonEx::Click, this, &QWidget::close);
  connect(picOption, &OptionsPanel::SaveRequested, this, &frmMain::SaveOptions);
  connect(picOption, &OptionsPanel::HelpRequested, this, &frmMain::ShowHelp);
  connect(picOption, &OptionsPanel::LinkRequested, this, &frmMain::OpenLink);
  connect(picOption, &OptionsPanel::TopListRequested, this, &frmMain::ShowTopList);
  connect(timMusic, &QTimer::timeout, this, [this] { music_->Advance(); });
}

// The keys of the main window. They arrive here from whatever has the
// keyboard in it, unless that control uses them itself. Ctrl+= is Ctrl++ on
// keyboards where plus needs Shift.
void frmMain::keyPressEvent(QKeyEvent* event) {
  const bool boardInView = !picOption->isVisible();
  const bool control = event->modifiers() & Qt::ControlModifier;
  const int key = event->key();
  if (!control && replays_->Key(key)) return;
  if (control && key == Qt::Key_N) {
    NewGame();
  } else if (control && (key == Qt::Key_Plus || key == Qt::Key_Equal)) {
    SetZoom(CurrentZoom() + 1);
  } else if (control && key == Qt::Key_Minus) {
    SetZoom(CurrentZoom() - 1);
  } else if (key == Qt::Key_F1) {
    ShowHelp();
  } else if (key == Qt::Key_Escape) {
    picOption->hide();
  } else if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
    if (boardInView)
      cursor_->Move((key == Qt::Key_Right) - (key == Qt::Key_Left), (key == Qt::Key_Down) - (key == Qt::Key_Up));
  } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    auto* button = qobject_cast<ButtonEx*>(focusWidget());
    if (button && isAncestorOf(button) && button->isVisible() && button->Enabled())
      emit button->Click();
    else if (boardInView)
      ClickCursorCell();
  } else {
    QWidget::keyPressEvent(event);
  }
}

// The first key only shows the cursor, so no cell is played unseen.
void frmMain::ClickCursorCell() {
  if (!cursor_->IsShown()) {
    cursor_->Show();
    return;
  }
  // A locked board drops the key as it drops a click.
  if (!picMain->isEnabled()) return;
  const QPoint cell = cursor_->Cell();
  BoardMouseUp(1, kCellSize * (cell.x() - 1) + kCellSize / 2, kCellSize * (cell.y() - 1) + kCellSize / 2);
}

void frmMain::BoardMouseUp(int button, int x, int y) {
  const MouseButton which = button == 1 ? MouseButton::Left : button == 2 ? MouseButton::Right : MouseButton::Middle;
  turn_->BoardClick(which, x, y);
}

// The zoom chosen at the first start is the largest that leaves the window
// within two-thirds of the screen's height; it is kept from then on.
void frmMain::ChooseZoom() {
  std::optional<int> zoom = ReadZoom(ini_);
  if (!zoom) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    zoom = screen ? ZoomFittingScreen(UnzoomedScreenHeight(*screen), layout::kMainWindow.height) : kSmallestZoom;
    SaveZoom(ini_, *zoom);
  }
  ApplyZoom(ClampZoom(*zoom));
}

void frmMain::SetZoom(int zoom) {
  zoom = ClampZoom(zoom);
  const int before = CurrentZoom();
  if (zoom == before) return;
  const QPoint centre = geometry().center();
  ApplyZoom(zoom);
  SaveZoom(ini_, zoom);
  if (!isVisible()) return;
  // The native window takes the new scale only when it is made again.
  hide();
  destroy();
  create();
  QRect frame(QPoint(0, 0), size());
  frame.moveCenter(centre * before / zoom);
  if (const QScreen* screen = QGuiApplication::screenAt(frame.center())) {
    const QRect room = screen->availableGeometry();
    frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height())));
  }
  move(frame.topLeft());
  show();
  activateWindow();
  RedrawGamePictures();
}

// The board, the preview and the score drawn again, from the doubled
// pictures when the new zoom shows them. A turn under way draws what it
// changes itself, and a board drawn whole in the middle of it would show
// its outcome early: the pictures are sharp again from its next drawing.
void frmMain::RedrawGamePictures() {
  if (IsTurnUnderWay(turn_->Phase())) return;
  painter_->DrawBoard();
  painter_->DrawNextBalls();
  painter_->ClearScore();
  DrawScore(pictures_, static_cast<std::int16_t>(shownScore_));
}

bool frmMain::Load(QString* error) {
  ClearStaleScratch();
  ini_ = SettingsFile();
  const GameSettings settings = ReadGameSettings(ini_);
  ApplyGameSettings(settings, state_, state_);
  ranked_->SetWanted(settings.RankedPlay);
  // Not settings of the file: the music begins with its first piece, and the
  // game ships one ball set.
  state_.MusicTrack = 0;
  state_.BallSet = 1;
  LoadThresholds(state_);

  ChooseZoom();
  installation_ = ReadInstallationSettings();
  picOption->SetLinkAddresses(QString::fromStdString(installation_.HomePage),
                              QString::fromStdString(installation_.SupportMail));
  dialogs_ = std::make_unique<GameDialogs>(
      this, state_, state_,
      DialogServices{services_.messages, InstalledTopListFiles(), installation_.ScoreServer, services_.openLink});

  if (!LoadBallSheet(state_, state_, pictures_.picBall, error)) return false;
  std::error_code ec;
  StartGame(state_.AutoSaveOn && std::filesystem::exists(SavedGamePath(), ec) ? StartMode::RestoreSaved
                                                                               : StartMode::NewGame);
  return true;
}

// Writes that were killed half way leave their scratch files behind.
void frmMain::ClearStaleScratch() {
  ClearStaleScratchFiles(SavedGamePath());
  ClearStaleScratchFiles(SettingsFilePath());
  ClearStaleTopListScratch(InstalledTopListFiles());
  ClearStaleScratchFiles(recording_->SavedReplayPath());
  ClearStaleScratchFiles(recording_->LastGamePath());
  RemoveUnlistedReplays(InstalledTopListFiles(), ReadTopList(InstalledTopListFiles().List));
}

// The sound device and the synthesiser's sound font take longer to open
// than the window takes to appear; the music waits for the first frame.
void frmMain::StartAudio() {
  audioStarted_ = true;
  if (closed_) return;
  if (state_.MusicOn && !timMusic->isActive()) music_->Start();
}

void frmMain::ShowCentred() {
  CentreOnOwner();
  show();
}

void frmMain::StartGame(StartMode mode) {
  const int level = state_.Level;
  if (level >= 1 && level < static_cast<int>(state_.MaxScore.size()))
    ShowBestScore(state_.MaxScore[level]);
  endPending_ = false;
  std::optional<SavedGame> saved;
  if (mode == StartMode::RestoreSaved) saved = ReadSavedGame(SavedGamePath());
  if (saved) {
    recording_->RestoredGame(state_.Level, *saved, Now());
    ranked_->ContinuedGame();
  } else {
    recording_->NewGame(state_.Level, Now());
    ranked_->NewGame(state_.Level);
  }
  turn_->BeginGame(saved);
}

void frmMain::NewGame() {
  replays_->Stop();
  picOption->hide();
  StartGame(StartMode::NewGame);
  PlayGameSound(state_, state_, kSoundNewGame);
}

// A note about an earlier game would belie the mark of a ranked one.
void frmMain::ShowRanked(bool ranked) {
  imgRanked->setVisible(ranked);
  if (ranked) labNote->hide();
}

void frmMain::SetRankedPlay(bool on) {
  ranked_->SetWanted(on);
  SaveFlag(ini_, kRankedPlayKey, on);
}

// The installation's score server through the upload module, opened the
// first time a game is to be ranked.
std::unique_ptr<RankedClient> frmMain::OpenRankedClient() {
  std::string problem;
  auto transport = OpenRankedTransport(&problem);
  if (!transport) {
    std::fprintf(stderr, "pomavert: ranked play is not available: %s\n", problem.c_str());
    return nullptr;
  }
  return std::make_unique<RankedClient>(std::move(transport), installation_.ScoreServer);
}

void frmMain::OpenOptions() {
  replays_->Stop();
  picOption->Open(ranked_->Wanted());
}

void frmMain::SaveOptions() {
  if (state_.PendingLevel != state_.Level) {
    state_.Level = state_.PendingLevel;
    SaveGameLevel(ini_, state_.Level);
    StartGame(StartMode::NewGame);
  }
  const bool music = picOption->PendingMusic();
  if (music && !state_.MusicOn)
    music_->Start();
  else if (!music && state_.MusicOn)
    music_->Stop();
  state_.SoundOn = picOption->PendingSound();
  if (picOption->PendingRanked() != ranked_->Wanted()) SetRankedPlay(picOption->PendingRanked());
  SaveFlag(ini_, kBackgroundMusicKey, music);
  SaveFlag(ini_, kSoundKey, picOption->PendingSound());
  picOption->hide();
}

std::string frmMain::SaveGameOnExit() {
  // A turn under way is played to its end at once, so that the saved game
  // never keeps a line that was scored, nor a move without its new balls.
  // A game that this ends is kept as the last finished game.
  const bool wasOver = turn_->Phase() == TurnPhase::Over;
  if (turn_->FinishTurnNow() == TurnPhase::Over && !wasOver) KeepLastGame();
  std::string failure = SaveGameNow();
  if (state_.MusicOn) music_->Stop();
  return failure;
}

std::string frmMain::SaveGameNow() {
  std::error_code error;
  std::string failure;
  if (!KeepOrDeleteSavedGame(state_, state_, SavedGamePath(), Now(), &error)) {
    failure = SavedGameFailureText(SavedGamePath(), ShouldKeepGameOnExit(state_, state_), error).toStdString();
    std::fprintf(stderr, "pomavert: %s\n", failure.c_str());
  } else if (!recording_->SaveWithGame(ShouldKeepGameOnExit(state_, state_), &error)) {
    // The game itself is safe; it goes on as a replay from its board.
    std::fprintf(stderr, "pomavert: the replay of the game was not kept: %s\n",
                 FileAndReason(recording_->SavedReplayPath(), error).c_str());
  }
  return failure;
}

void frmMain::CloseQuietly() {
  quietClose_ = true;
  close();
}

// The help page in the player's language when the game has it, else English.
void frmMain::ShowHelp() {
  const std::string page = ChooseHelpFile(QLocale().name().toStdString(), [](const std::string& name) {
    std::error_code error;
    return std::filesystem::is_regular_file(InstallPath(name), error);
  });
  const QString path = QString::fromStdString(InstallPath(page).string());
  if (!ShowHelpWindow(this, path)) ShowMessage(kHelpMissingMessage);
}

void frmMain::OpenLink(int index) {
  if (index == 2)
    services_.openLink(QString::fromStdString(installation_.HomePage));
  else if (index == 1)
    services_.openLink(SupportMailLink(QString::fromStdString(installation_.SupportMail)));
}

void frmMain::Minimise() { showMinimized(); }

// The message box and the name page are modal; run inside the tick's timer
// handler they would nest the turn in their event loops.
void frmMain::EndTheGame() {
  KeepLastGame();
  endPending_ = true;
  QMetaObject::invokeMethod(this, &frmMain::RunEndGame, Qt::QueuedConnection);
}

void frmMain::KeepLastGame() {
  std::error_code error;
  if (!recording_->Ended(GameMilliseconds(state_, Now()), &error))
    std::fprintf(stderr, "pomavert: %s\n", FileAndReason(recording_->LastGamePath(), error).c_str());
}

void frmMain::RunEndGame() {
  if (!endPending_ || closed_) return;
  endPending_ = false;
  EndGame(state_, state_, Now(), InstalledTopListFiles(),
          {[this] { picMain->setEnabled(false); },
           [this](const Message& message) { services_.messages.Show(this, message); },
           [this] { dialogs_->AskName(); },
           [this](int score) { ShowBestScore(score); },
           [this](int level, const TopRecord& record) {
             std::error_code error;
             if (!recording_->KeepWithRecord(InstalledTopListFiles(), level, record, &error))
               std::fprintf(stderr, "pomavert: the replay of the record was not kept: %s\n",
                            FileAndReason(TopListReplayFolder(InstalledTopListFiles()), error).c_str());
           }});
}

void frmMain::ShowTopList() {
  std::optional<Replay> chosen = dialogs_->ShowTopList();
  if (!chosen) return;
  PlaybackFault fault;
  if (!replays_->Watch(*chosen, &fault)) services_.messages.Show(this, {UnwatchableReplayText(ReplayFaultText(fault))});
}

// The board shows a replay: the game under way is finished and saved, so
// that nothing of it hangs on the replay, and the board and the buttons are
// not the player's. Back from it, the game that waited is drawn again.
void frmMain::ShowReplay(bool replay) {
  cmdNewGame->setVisible(!replay);
  cmdGameSet->setVisible(!replay);
  if (replay) {
    picOption->hide();
    turn_->FinishTurnNow();
    // The mark is the waiting game's, not the replay's.
    imgRanked->hide();
    labNote->hide();
    SaveGameNow();
    picMain->setEnabled(false);
    cursor_->Hide();
    return;
  }
  painter_->DrawBoard();
  painter_->DrawNextBalls();
  painter_->ClearScore();
  // The game waited at rest, its whole score shown.
  shownScore_ = state_.Score;
  DrawScore(pictures_, static_cast<std::int16_t>(shownScore_));
  picMain->setEnabled(!turn_->BoardLocked());
  imgRanked->setVisible(ranked_->Ranked());
  if (state_.BallSelected) timers_.Start(TurnTimer::BallJump, kBallJumpInterval);
}

bool frmMain::WatchReplayFile(const std::filesystem::path& path) {
  UnwatchableReplay fault;
  const std::optional<Replay> replay = ReadWatchableReplay(path, &fault);
  if (replay) return replays_->Watch(*replay);
  const QString reason = std::visit([](const auto& f) { return ReplayFaultText(f); }, fault);
  services_.messages.Show(this, {UnwatchableReplayText(reason, path)});
  return false;
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  WatchReplayFile(urls.front().toLocalFile().toStdString());
}

void frmMain::ShowMessage(const std::string& text) {
  services_.messages.Show(this, {QString::fromStdString(text)});
}

void frmMain::paintEvent(QPaintEvent* event) {
  SkinnedWindow::paintEvent(event);
  if (!firstFramePainted_) {
    firstFramePainted_ = true;
    QTimer::singleShot(0, this, &frmMain::AfterFirstFrame);
  }
}

void frmMain::AfterFirstFrame() {
  FillHiddenLabels();
  StartAudio();
}

// A label's first text wakes the desktop's accessibility bridge, some
// milliseconds that the first frame does not need; the window's showing
// wakes it anyway, so the hidden labels are filled once it is on screen.
void frmMain::FillHiddenLabels() {
  hiddenLabelsFilled_ = true;
  Label1->setText(QCoreApplication::translate("frmMain", "Max:"));
  labMax->setText(QString::number(bestScore_));
}

void frmMain::ShowBestScore(int score) {
  bestScore_ = score;
  if (hiddenLabelsFilled_) labMax->setText(QString::number(score));
}

// A minimised window shows no eyes: they stop looking until it is back.
void frmMain::changeEvent(QEvent* event) {
  SkinnedWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || closed_) return;
  if (isMinimized())
    picEyes->StopWatching();
  else if (!picEyes->timEye->isActive())
    picEyes->StartWatching();
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    // The game that waits behind a replay is the one to keep.
    replays_->Stop();
    closed_ = true;
    const std::string failure = SaveGameOnExit();
    timers_.StopAll();
    picEyes->StopWatching();
    if (!failure.empty() && !quietClose_) ShowMessage(failure);
  }
  SkinnedWindow::closeEvent(event);
}

}  // namespace pomavert
