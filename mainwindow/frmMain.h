// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/Messages.h"
#include "game/GameState.h"
#include "mainwindow/BackgroundMusic.h"
#include "mainwindow/QtTurnTimers.h"
#include "mainwindow/TurnController.h"
#include "mainwindow/TurnPainter.h"
#include "platform/Random.h"
#include "render/BoardDrawing.h"
#include "render/SkinnedWindow.h"
#include "scores/IniFile.h"
#include "scores/InstallationSettings.h"

namespace pomavert {

class BoardCursor;
class DealtRandom;
class GameNote;
class RankedClient;
class RankedGame;
class RankedMark;
class ButtonEx;
class ClickArea;
class GameRecording;
class GameDialogs;
class OptionsPanel;
class PictureSurface;
class ReplayViewer;
class WatchingEyes;

// The main window: the board, the preview, the score, the buttons, the
// options panel and the watching eyes, on a frameless 530 x 390 window that
// draws its own title strip. Loading it starts the program; closing it
// saves or drops the game and ends the program.
class frmMain : public SkinnedWindow {
  Q_OBJECT

 public:
  // What the window reaches outside itself; tests put their own in place.
  struct Services {
    // The game's messages and questions (its own message box by default).
    Messages messages;
    // Hands a web or mail address to the desktop.
    std::function<bool(const QString&)> openLink;
    MusicDevice* music = nullptr;
    RandomSource* random = nullptr;
  };

  explicit frmMain(GameState& state);
  frmMain(GameState& state, Services services);
  ~frmMain() override;

  // The start-up: settings, high score thresholds, line scores, the ball
  // sheet and the first game (restored when auto-save is on and a saved game
  // exists). False, with the reason, when the ball sheet cannot be read.
  // The music starts just after the first frame is painted (AfterFirstFrame),
  // so that the sound device and the synthesiser do not hold up the window.
  bool Load(QString* error = nullptr);
  // Whether the start of the audio after the first frame has happened.
  bool AudioStarted() const { return audioStarted_; }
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
  // Returns what went wrong, in the player's words; empty when all went well.
  std::string SaveGameOnExit();
  // The same save while the game goes on.
  std::string SaveGameNow();
  // Closing on a termination signal: the same save, but no message about a
  // failed save waits for a player who may be gone.
  Q_INVOKABLE void CloseQuietly();
  void ShowHelp();
  void ShowTopList();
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
  GameRecording& Recording() { return *recording_; }
  // Ranked play of the game in the window.
  RankedGame& Ranked() { return *ranked_; }
  // The player's switch for ranked play, kept in set.ini; it applies from
  // the next game.
  void SetRankedPlay(bool on);

  // Recorded games watched on the board, the running game saved first and
  // put back when the watching stops.
  ReplayViewer& Replays() { return *replays_; }
  // Reads and watches a replay file (dropped on the window); a file that
  // cannot be watched is told in a message.
  bool WatchReplayFile(const std::filesystem::path& path);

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
  RankedMark* imgRanked = nullptr;  // shown while the game is ranked
  GameNote* labNote = nullptr;      // a passing note over the board

 protected:
  // Every way of closing saves first and never refuses; Closed follows and
  // the program ends.
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildControls();
  std::unique_ptr<RankedClient> OpenRankedClient();
  void ShowRanked(bool ranked);
  TurnEvents TurnEventsOfWindow();
  void ConnectControls();
  // The turn has ended the game; the end runs once the tick has returned.
  void EndTheGame();
  void RunEndGame();
  // The finished game's replay becomes the last game's.
  void KeepLastGame();
  void ChooseZoom();
  void BoardMouseUp(int button, int x, int y);
  void ShowMessage(const std::string& text);
  void AfterFirstFrame();
  void StartAudio();
  void ShowBestScore(int score);
  void FillHiddenLabels();
  void ClearStaleScratch();
  void RedrawGamePictures();
  // The window turns to a replay on its board, or back to its game.
  void ShowReplay(bool replay);

  GameState& state_;
  Services services_;
  std::unique_ptr<RandomSource> ownRandom_;
  std::unique_ptr<DealtRandom> dealt_;
  std::unique_ptr<GameRecording> recording_;
  std::unique_ptr<RankedGame> ranked_;
  std::unique_ptr<MusicDevice> ownMusic_;
  BoardPictures pictures_;
  std::unique_ptr<TurnPainter> painter_;
  QtTurnTimers timers_;
  std::unique_ptr<TurnController> turn_;
  std::unique_ptr<BackgroundMusic> music_;
  CIniFile ini_;
  InstallationSettings installation_;
  std::unique_ptr<GameDialogs> dialogs_;
  bool endPending_ = false;
  BoardCursor* cursor_ = nullptr;
  bool closed_ = false;
  bool quietClose_ = false;
  bool audioStarted_ = false;
  bool firstFramePainted_ = false;
  bool hiddenLabelsFilled_ = false;
  int bestScore_ = 0;  // what the hidden best-score label holds
  int shownScore_ = 0;  // what the score display shows now
  std::unique_ptr<ReplayViewer> replays_;
};

}  // namespace pomavert
