#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "game/GameState.h"
#include "mainwindow/BackgroundMusic.h"
#include "mainwindow/QtTurnTimers.h"
#include "mainwindow/TurnController.h"
#include "mainwindow/TurnPainter.h"
#include "platform/Random.h"
#include "render/BoardDrawing.h"
#include "scores/IniFile.h"
#include "scores/InstallationSettings.h"

namespace pomavert {

class BoardCursor;
class ButtonEx;
class ClickArea;
class OptionsPanel;
class PictureSurface;
class WatchingEyes;

// The main window: the board, the preview, the score, the buttons, the
// options panel and the watching eyes, on a frameless 530 x 390 window that
// draws its own title strip. Loading it starts the program; closing it
// saves or drops the game and ends the program.
class frmMain : public QWidget {
  Q_OBJECT

 public:
  // What the window reaches outside itself; tests put their own in place.
  struct Services {
    // A plain message with one OK button; returns when it is closed.
    std::function<void(const std::string&)> showMessage;
    // Hands a web or mail address to the desktop.
    std::function<bool(const QString&)> openLink;
    MusicDevice* music = nullptr;
    RandomSource* random = nullptr;
  };

  explicit frmMain(GameState& state);
  frmMain(GameState& state, Services services);
  ~frmMain() override;

  // The start-up: settings, music, high score thresholds, line scores, the
  // ball sheet and the first game (restored when auto-save is on and a saved
  // game exists). False, with the reason, when the ball sheet cannot be read.
  bool Load(QString* error = nullptr);
  void ShowCentred();

  // Which game StartGame lays out.
  enum class StartMode {
    NewGame,
    RestoreSaved,  // the saved game, or a new one when the file is missing or not a game
  };
  void StartGame(StartMode mode);
  void NewGame();
  void OpenOptions();
  void SaveOptions();
  // Writes the game to data/s.sav, or deletes that file when the game is
  // not worth keeping; stops the music without touching the setting.
  void SaveGameOnExit();
  void ShowHelp();
  void OpenLink(int index);
  void Minimise();

  // The window's zoom, 1 to 3, kept in set.ini; a shown window is made
  // again at the new size, its centre where it was.
  void SetZoom(int zoom);
  // A left click on the cell under the keyboard's cursor, exactly as the
  // mouse would give it: nothing while the board is locked.
  void ClickCursorCell();
  BoardCursor* Cursor() { return cursor_; }

  GameState& State() { return state_; }
  TurnController& Turn() { return *turn_; }
  QtTurnTimers& Timers() { return timers_; }
  BackgroundMusic& Music() { return *music_; }

  // Controls, named as the game names them.
  ClickArea* imgTitle = nullptr;
  ClickArea* Image1 = nullptr;
  ButtonEx* cmdMin = nullptr;
  ButtonEx* cmdColse = nullptr;
  PictureSurface* picScore = nullptr;
  PictureSurface* picNext = nullptr;
  ButtonEx* cmdNewGame = nullptr;
  ButtonEx* cmdGameSet = nullptr;
  WatchingEyes* picEyes = nullptr;
  PictureSurface* picMain = nullptr;
  OptionsPanel* picOption = nullptr;
  QLabel* labMax = nullptr;
  QLabel* Label1 = nullptr;
  QTimer* timMusic = nullptr;

 signals:
  // The window has closed and saved; the program ends.
  void Closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  TurnEvents TurnEventsOfWindow();
  void ConnectControls();
  void ChooseZoom();
  void BoardMouseUp(int button, int x, int y);
  void StartTitleDrag(int button, int x, int y);
  void DragTitle(int buttons, int x, int y);
  void ShowMessage(const std::string& text);

  GameState& state_;
  Services services_;
  std::unique_ptr<RandomSource> ownRandom_;
  std::unique_ptr<MusicDevice> ownMusic_;
  BoardPictures pictures_;
  std::unique_ptr<TurnPainter> painter_;
  QtTurnTimers timers_;
  std::unique_ptr<TurnController> turn_;
  std::unique_ptr<BackgroundMusic> music_;
  CIniFile ini_;
  InstallationSettings installation_;
  SharpImage background_;
  QPoint dragStart_;
  BoardCursor* cursor_ = nullptr;
  bool closed_ = false;
};

}  // namespace pomavert
