// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pomavert: the program starts by loading the main window and ends when it closes.
#include <QApplication>
#include <cstdio>

#include "assets/Pictures.h"
#include "common/Version.h"
#include "dialogs/Messages.h"
#include "dialogs/ReplayTexts.h"
#include "game/GameState.h"
#include "mainwindow/GameLanguage.h"
#include "mainwindow/ReplayViewer.h"
#include "mainwindow/ReplayWatcher.h"
#include "mainwindow/frmMain.h"
#include "platform/CommandLine.h"
#include "platform/PlayerData.h"
#include "platform/ProgramFolder.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/TerminationSignals.h"
#include "scores/Settings.h"

namespace {

// Exit codes of the command line: a folder that cannot be played from (or a
// replay that cannot be watched), and a command line that makes no sense.
constexpr int kBadFolder = 1;
constexpr int kBadReplay = 1;
constexpr int kBadUsage = 2;

// The command line's help in the desktop's language.
void PrintUsage(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  pomavert::InstallGameLanguage(app, {});
  std::fputs(qPrintable(QCoreApplication::translate("CommandLine", pomavert::Usage().c_str())), stdout);
}

// Answers what needs no window (help, version, a wrong command line or
// folder); gives the exit code when the program should stop there.
std::optional<int> AnswerCommandLine(const pomavert::CommandLine& line, int argc, char** argv) {
  using Action = pomavert::CommandLine::Action;
  switch (line.action) {
    case Action::ShowHelp:
      PrintUsage(argc, argv);
      return 0;
    case Action::ShowVersion:
      std::puts(pomavert::kTitleWithVersion);
      return 0;
    case Action::Refuse:
      std::fprintf(stderr, "pomavert: %s\n%s", line.problem.c_str(), pomavert::Usage().c_str());
      return kBadUsage;
    case Action::Play:
      break;
  }
  if (!line.folder) return std::nullopt;
  if (const auto problem = pomavert::FolderProblem(*line.folder)) {
    std::fprintf(stderr, "pomavert: %s\n", problem->c_str());
    return kBadFolder;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pomavert;
  const CommandLine line = ReadCommandLine(argc, argv);
  if (const auto exitCode = AnswerCommandLine(line, argc, argv)) return *exitCode;
  if (line.folder) SetProgramFolder(*line.folder);
  // A replay that cannot be watched is refused before any window shows.
  std::optional<Replay> replay;
  if (line.replay) {
    UnwatchableReplay fault;
    replay = ReadWatchableReplay(*line.replay, &fault);
    if (!replay) {
      // Before the application there is no translation: the console reads
      // English, and a file that cannot be read the system's own words.
      const auto* unreadable = std::get_if<ReplayReadFault>(&fault);
      const std::string reason =
          unreadable && unreadable->kind == ReplayReadFault::Kind::Unreadable
              ? unreadable->error.message()
              : std::visit([](const auto& f) { return ReplayFaultText(f); }, fault).toStdString();
      std::fprintf(stderr, "pomavert: the replay %s cannot be watched: %s\n", line.replay->string().c_str(),
                   reason.c_str());
      return kBadReplay;
    }
  }
  if (const auto warning = SettleDataFolder(PlayerEnvironmentNow())) std::fprintf(stderr, "%s\n", warning->c_str());

  QApplication app(argc, argv);
  // Before any window, so that every window is built in the player's language.
  InstallGameLanguage(app, QString::fromStdString(ReadLanguage(SettingsFile())));
  LoadBuiltInPictures();

  GameState state;
  int result = 1;
  {
    frmMain window(state);
    QString error;
    if (!window.Load(&error)) {
      // The message box's own pictures are built in, so it can always show.
      GameMessages().Show(
          nullptr,
          {error.isEmpty() ? QCoreApplication::translate("frmMain", "The game's pictures cannot be read.") : error});
    } else {
      QObject::connect(&window, &SkinnedWindow::Closed, &app, &QCoreApplication::quit);
      CloseOnTerminationSignals(&window, "CloseQuietly");
      window.ShowCentred();
      if (replay) window.Replays().Watch(*replay);
      result = app.exec();
    }
  }
  CloseAudio();
  return result;
}
