#include "mainwindow/frmMain.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <filesystem>

#include "assets/WindowLayout.h"
#include "game/GameSetUp.h"
#include "game/SavedGame.h"
#include "mainwindow/BoardCursor.h"
#include "mainwindow/ClickArea.h"
#include "mainwindow/EndGame.h"
#include "mainwindow/OptionsPanel.h"
#include "mainwindow/SystemMusicDevice.h"
#include "mainwindow/WatchingEyes.h"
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
#include "render/StoredButtons.h"
#include "scores/Settings.h"
#include "scores/TopList.h"

namespace pomavert {
namespace {

constexpr int kMusicInterval = 400;
constexpr QRgb kWindowGrey = 0xFFCCCCCC;

std::filesystem::path SavedGamePath() { return InstallPath("\\data\\s.sav"); }

QRect ToRect(const layout::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

PictureSurface* MakeSurface(QWidget* parent, const layout::Rect& place) {
  auto* surface = new PictureSurface(parent);
  surface->SetBounds(place.left, place.top, place.width, place.height);
  return surface;
}

ButtonEx* MakeButton(QWidget* parent, const char* control, const char* tip = nullptr) {
  auto* button = new ButtonEx(parent);
  LoadStoredButton(*button, "frmMain", control);
  if (tip) button->SetToolTipText(tip);
  return button;
}

void ShowPlainMessage(QWidget* owner, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, "Pomavert", QString::fromStdString(text), QMessageBox::Ok, owner);
  box.exec();
}

}  // namespace

frmMain::frmMain(GameState& state) : frmMain(state, Services{}) {}

frmMain::frmMain(GameState& state, Services services)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      state_(state),
      services_(std::move(services)),
      timers_(this) {
  if (!services_.showMessage)
    services_.showMessage = [this](const std::string& text) { ShowPlainMessage(this, text); };
  if (!services_.openLink) services_.openLink = [](const QString& address) { return pomavert::OpenLink(address); };
  if (!services_.random) {
    ownRandom_ = std::make_unique<ClockSeededRandom>();
    services_.random = ownRandom_.get();
  }
  if (!services_.music) {
    ownMusic_ = std::make_unique<SystemMusicDevice>();
    services_.music = ownMusic_.get();
  }

  setWindowTitle("Pomavert 1.10");
  // The window itself holds the keyboard, so the keys play the board until
  // the player tabs to a button.
  setFocusPolicy(Qt::StrongFocus);
  setFocus();
  setWindowIcon(QIcon(QPixmap::fromImage(BuiltInPicture("icon.png", {32, 32}))));
  setFixedSize(layout::kMainWindow.width, layout::kMainWindow.height);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(kWindowGrey));
  setPalette(grey);
  setAutoFillBackground(true);
  background_ = BuiltInSharpPicture("main.png", size());

  BuildControls();
  pictures_.picMain = picMain;
  pictures_.picNext = picNext;
  pictures_.picScore = picScore;
  LoadBuiltInBoardPictures(pictures_);

  painter_ = std::make_unique<TurnPainter>(state_, pictures_);
  turn_ = std::make_unique<TurnController>(state_, *painter_, TurnEventsOfWindow(), timers_, *services_.random);
  timers_.SetHandler([this](TurnTimer timer) { turn_->Tick(timer); });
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
  imgTitle = new ClickArea(this);
  imgTitle->setGeometry(ToRect(layout::kTitleStrip));
  Image1 = new ClickArea(this);
  Image1->setGeometry(ToRect(layout::kTitleIcon));
  Image1->SetPicture(BuiltInSharpPicture("title.png", Image1->size()));
  Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
  cmdMin = MakeButton(this, "cmdMin", "Min");
  cmdColse = MakeButton(this, "cmdColse", "Close");

  picScore = MakeSurface(this, layout::kScore);
  picNext = MakeSurface(this, layout::kPreview);
  cmdNewGame = MakeButton(this, "cmdNewGame");
  cmdGameSet = MakeButton(this, "cmdGameSet");
  picEyes = new WatchingEyes(this);
  picMain = MakeSurface(this, layout::kBoard);
  cursor_ = new BoardCursor(picMain);
  picOption = new OptionsPanel(state_, this);

  // The best score of the level after its caption; both stay hidden.
  Label1 = new QLabel("Max:", this);
  Label1->move(layout::kMaxCaption.x, layout::kMaxCaption.y);
  Label1->hide();
  labMax = new QLabel(this);
  labMax->move(layout::kMaxScore.x, layout::kMaxScore.y);
  labMax->hide();

  timMusic = new QTimer(this);
  timMusic->setTimerType(Qt::PreciseTimer);
}

// What the turn tells the window besides drawing.
TurnEvents frmMain::TurnEventsOfWindow() {
  TurnEvents events;
  events.playSound = [this](std::string_view sound) { PlayGameSound(state_, sound); };
  events.scoreChanged = [this](int shown) { DrawScore(pictures_, static_cast<std::int16_t>(shown)); };
  events.boardLockChanged = [this](bool locked) { picMain->setEnabled(!locked); };
  events.gameEnded = [this] { EndGame(state_, Now(), [this](const std::string& text) { ShowMessage(text); }); };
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
  connect(imgTitle, &ClickArea::MouseDown, this, &frmMain::StartTitleDrag);
  connect(imgTitle, &ClickArea::MouseMove, this, &frmMain::DragTitle);
  connect(picOption, &OptionsPanel::SaveRequested, this, &frmMain::SaveOptions);
  connect(picOption, &OptionsPanel::HelpRequested, this, &frmMain::ShowHelp);
  connect(picOption, &OptionsPanel::LinkRequested, this, &frmMain::OpenLink);
  // The high score window comes with the high score tables; until then
  // the button does nothing.
  connect(timMusic, &QTimer::timeout, this, [this] { music_->Advance(); });
}

// The keys of the main window. They arrive here from whatever has the
// keyboard in it, unless that control uses them itself. Ctrl+= is Ctrl++ on
// keyboards where plus needs Shift.
void frmMain::keyPressEvent(QKeyEvent* event) {
  const bool boardInView = !picOption->isVisible();
  const bool control = event->modifiers() & Qt::ControlModifier;
  const int key = event->key();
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
}

bool frmMain::Load(QString* error) {
  ini_ = SettingsFile();
  const GameSettings settings = ReadGameSettings(ini_);
  state_.MusicOn = settings.BackgroundMusic;
  state_.SoundOn = settings.Sound;
  state_.MusicTrack = 0;
  if (state_.MusicOn) music_->Start();

  LoadThresholds(state_);
  FillLineScore(state_);
  state_.BallSet = 1;
  state_.Level = settings.GameLevel;
  state_.PendingLevel = state_.Level;
  state_.AutoSaveOn = settings.AutoSave;

  ChooseZoom();
  installation_ = ReadInstallationSettings();
  picOption->SetLinkAddresses(QString::fromStdString(installation_.HomePage),
                              QString::fromStdString(installation_.SupportMail));

  if (!LoadBallSheet(state_, pictures_.picBall, error)) {
    if (state_.MusicOn) music_->Stop();
    return false;
  }
  std::error_code ec;
  StartGame(state_.AutoSaveOn && std::filesystem::exists(SavedGamePath(), ec) ? StartMode::RestoreSaved
                                                                               : StartMode::NewGame);
  return true;
}

void frmMain::ShowCentred() {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  show();
}

void frmMain::StartGame(StartMode mode) {
  const int level = state_.Level;
  if (level >= 1 && level < static_cast<int>(state_.MaxScore.size()))
    labMax->setText(QString::number(state_.MaxScore[level]));
  std::optional<SavedGame> saved;
  if (mode == StartMode::RestoreSaved) saved = ReadSavedGame(SavedGamePath());
  turn_->BeginGame(saved);
}

void frmMain::NewGame() {
  picOption->hide();
  StartGame(StartMode::NewGame);
  PlayGameSound(state_, kSoundNewGame);
}

void frmMain::OpenOptions() { picOption->Open(); }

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
  SaveFlag(ini_, kBackgroundMusicKey, music);
  SaveFlag(ini_, kSoundKey, picOption->PendingSound());
  picOption->hide();
}

void frmMain::SaveGameOnExit() {
  turn_->SettleRemovalForSave();
  if (!KeepOrDeleteSavedGame(state_, SavedGamePath(), Now()))
    std::fprintf(stderr, "pomavert: could not update %s\n", SavedGamePath().string().c_str());
  if (state_.MusicOn) music_->Stop();
}

void frmMain::ShowHelp() {
  const QString path = QString::fromStdString(InstallPath("help.html").string());
  if (!ShowHelpWindow(this, path)) ShowMessage(kHelpMissingMessage);
}

void frmMain::OpenLink(int index) {
  if (index == 2)
    services_.openLink(QString::fromStdString(installation_.HomePage));
  else if (index == 1)
    services_.openLink(SupportMailLink(QString::fromStdString(installation_.SupportMail)));
}

void frmMain::Minimise() { showMinimized(); }

// The title strip moves the window with the pointer while the left button
// is held: the pointer keeps the place in the strip where the button went
// down. Wayland lets only the compositor move windows.
void frmMain::StartTitleDrag(int button, int x, int y) {
  dragStart_ = QPoint(x, y);
  if (button == 1 && QGuiApplication::platformName() == "wayland" && windowHandle())
    windowHandle()->startSystemMove();
}

void frmMain::DragTitle(int buttons, int x, int y) {
  if (!(buttons & 1)) return;
  move(pos() + QPoint(x, y) - dragStart_);
}

void frmMain::ShowMessage(const std::string& text) { services_.showMessage(text); }

void frmMain::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawSharp(painter, QPointF(0, 0), background_);
}

// Every way of closing saves first and never refuses; the program then ends.
void frmMain::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    SaveGameOnExit();
    timers_.StopAll();
    picEyes->StopWatching();
  }
  event->accept();
  emit Closed();
}

}  // namespace pomavert
