#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace pomavert::art {

enum class SkinState { Up, Over, Down };
enum class ButtonStyle { Action, Close, Minimise, Level };

// One skinned button of the program: its window, control name (with the
// index of a control array), size, the words on its face and the tone of
// the window behind it, toward which the rounded edge is blended.
struct ButtonArt {
  QString window;
  QString control;
  int width;
  int height;
  QString words;
  ButtonStyle style;
  QColor behind;
};

const std::vector<ButtonArt>& ProgramButtons();

// "buttons/frmMain_cmdNewGame_up.png" and so on.
QString SkinName(const ButtonArt& button, SkinState state);

QImage ButtonSkin(const ButtonArt& button, SkinState state);

}  // namespace pomavert::art
