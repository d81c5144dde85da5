// Pomavert: the program starts by loading the main window and ends when it closes.
#include <QApplication>
#include <QMessageBox>

#include "assets/Pictures.h"
#include "game/GameState.h"
#include "mainwindow/frmMain.h"
#include "platform/ProgramFolder.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/TerminationSignals.h"

int main(int argc, char** argv) {
  using namespace pomavert;
  if (const auto folder = FolderOption(argc, argv)) SetProgramFolder(*folder);
  QApplication app(argc, argv);
  LoadBuiltInPictures();

  GameState state;
  int result = 1;
  {
    frmMain window(state);
    QString error;
    if (!window.Load(&error)) {
      QMessageBox::critical(nullptr, "Pomavert", error.isEmpty() ? "The game's pictures cannot be read." : error);
    } else {
      QObject::connect(&window, &frmMain::Closed, &app, &QCoreApplication::quit);
      CloseOnTerminationSignals(&window, "CloseQuietly");
      window.ShowCentred();
      result = app.exec();
    }
  }
  CloseAudio();
  return result;
}
