// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every skinned button of the program, one row each: the generator paints
// its three skins from the row, the windows place and load it from the same
// row, and the build lists its skin pictures by reading this file
// (assets/pictures.cmake), so a row is all a new button needs.
// No toolkit here.

#include <string>
#include <string_view>

#include "common/Translatable.h"

namespace pomavert::layout {

// What the skin shows: words on a glossy plate, the close cross, the
// minimise bar, a plain light plate its button writes on (a level's digit, a
// replay's speed), or a replay control's symbol on the glossy plate.
enum class ButtonLook { Action, Close, Minimise, Level, Pause, Play, Step, ToEnd, Stop };
// The ground around the button, toward which the skin's rounded rim is blended.
enum class ButtonGround { Main, Panel, Title };

// The index of a button that is not part of a control array.
inline constexpr int kNotInArray = -1;

struct ButtonRow {
  const char* window;   // the window that owns it: "frmMain", "frmMsg", ...
  const char* control;  // "cmdYesNo"
  int index;            // its index in the control array, or kNotInArray
  const char* host;     // the surface it sits on; left and top are in its pixels
  int left;
  int top;
  int width;  // the size of its skins, which the button takes
  int height;
  const char* words;  // the words painted on the skins, in English; context "Buttons"
  ButtonLook look;
  ButtonGround ground;
};

// Keep one row a line: assets/pictures.cmake reads the first three fields.
// clang-format off
inline constexpr ButtonRow kButtonTable[] = {
    {"frmMain", "cmdNewGame", kNotInArray, "frmMain", 40, 180, 114, 30, QT_TRANSLATE_NOOP("Buttons", "New Game"), ButtonLook::Action, ButtonGround::Main},
    {"frmMain", "cmdGameSet", kNotInArray, "frmMain", 40, 216, 114, 30, QT_TRANSLATE_NOOP("Buttons", "Options"), ButtonLook::Action, ButtonGround::Main},
    {"frmMain", "cmdColse", kNotInArray, "frmMain", 508, 4, 22, 18, "", ButtonLook::Close, ButtonGround::Title},
    {"frmMain", "cmdMin", kNotInArray, "frmMain", 480, 4, 21, 18, "", ButtonLook::Minimise, ButtonGround::Title},
    {"frmMain", "cmdTopList", kNotInArray, "picOption", 216, 240, 92, 30, QT_TRANSLATE_NOOP("Buttons", "High Scores"), ButtonLook::Action, ButtonGround::Panel},
    {"frmMain", "cmdHelp", kNotInArray, "picOption", 16, 240, 92, 30, QT_TRANSLATE_NOOP("Buttons", "Help"), ButtonLook::Action, ButtonGround::Panel},
    {"frmMain", "cmdSaveSet", kNotInArray, "picOption", 16, 280, 292, 30, QT_TRANSLATE_NOOP("Buttons", "Save"), ButtonLook::Action, ButtonGround::Panel},
    {"frmDialog", "cmdColse", kNotInArray, "picTop", 276, 4, 22, 18, "", ButtonLook::Close, ButtonGround::Title},
    {"frmDialog", "cmdYesNo", 0, "picSkin(2)", 64, 136, 78, 26, QT_TRANSLATE_NOOP("Buttons", "OK"), ButtonLook::Action, ButtonGround::Panel},
    {"frmDialog", "cmdYesNo", 1, "picSkin(2)", 160, 136, 78, 26, QT_TRANSLATE_NOOP("Buttons", "Cancel"), ButtonLook::Action, ButtonGround::Panel},
    {"frmDialog", "cmdUp", kNotInArray, "picSkin(1)", 112, 136, 78, 26, QT_TRANSLATE_NOOP("Buttons", "Upload"), ButtonLook::Action, ButtonGround::Panel},
    {"frmMsg", "cmdColse", kNotInArray, "frmMsg", 260, 4, 22, 18, "", ButtonLook::Close, ButtonGround::Title},
    {"frmMsg", "cmdYesNo", 0, "frmMsg", 48, 120, 78, 26, QT_TRANSLATE_NOOP("Buttons", "Yes"), ButtonLook::Action, ButtonGround::Panel},
    {"frmMsg", "cmdYesNo", 1, "frmMsg", 160, 120, 78, 26, QT_TRANSLATE_NOOP("Buttons", "No"), ButtonLook::Action, ButtonGround::Panel},
    {"frmMsg", "cmdYesNo", 2, "frmMsg", 104, 120, 78, 26, QT_TRANSLATE_NOOP("Buttons", "OK"), ButtonLook::Action, ButtonGround::Panel},
    {"frmTopList", "cmdLevel", 0, "frmTopList", 56, 32, 38, 26, "", ButtonLook::Level, ButtonGround::Panel},
    {"frmTopList", "cmdLevel", 1, "frmTopList", 96, 32, 38, 26, "", ButtonLook::Level, ButtonGround::Panel},
    {"frmTopList", "cmdLevel", 2, "frmTopList", 136, 32, 38, 26, "", ButtonLook::Level, ButtonGround::Panel},
    {"frmTopList", "cmdLevel", 3, "frmTopList", 176, 32, 38, 26, "", ButtonLook::Level, ButtonGround::Panel},
    {"frmTopList", "cmdLevel", 4, "frmTopList", 216, 32, 38, 26, "", ButtonLook::Level, ButtonGround::Panel},
    {"frmTopList", "cmdClear", kNotInArray, "frmTopList", 296, 32, 78, 26, QT_TRANSLATE_NOOP("Buttons", "Clear"), ButtonLook::Action, ButtonGround::Panel},
    {"frmTopList", "cmdUpLoad", kNotInArray, "frmTopList", 296, 60, 78, 26, QT_TRANSLATE_NOOP("Buttons", "Upload"), ButtonLook::Action, ButtonGround::Panel},
    {"frmTopList", "cmdColse", kNotInArray, "frmTopList", 360, 4, 22, 18, "", ButtonLook::Close, ButtonGround::Title},
    {"frmMain", "cmdReplay", 0, "ReplayStrip", 0, 0, 36, 30, "", ButtonLook::Pause, ButtonGround::Main},
    {"frmMain", "cmdReplay", 1, "ReplayStrip", 39, 0, 36, 30, "", ButtonLook::Step, ButtonGround::Main},
    {"frmMain", "cmdReplay", 2, "ReplayStrip", 78, 0, 36, 30, "", ButtonLook::Level, ButtonGround::Main},
    {"frmMain", "cmdReplay", 3, "ReplayStrip", 0, 33, 36, 30, "", ButtonLook::Level, ButtonGround::Main},
    {"frmMain", "cmdReplay", 4, "ReplayStrip", 39, 33, 36, 30, "", ButtonLook::ToEnd, ButtonGround::Main},
    {"frmMain", "cmdReplay", 5, "ReplayStrip", 78, 33, 36, 30, "", ButtonLook::Stop, ButtonGround::Main},
    {"frmMain", "cmdReplay", 6, "ReplayStrip", 0, 0, 36, 30, "", ButtonLook::Play, ButtonGround::Main},
};
// clang-format on

// The row of a button, or nullptr when the program has no such button.
constexpr const ButtonRow* FindButtonRow(std::string_view window, std::string_view control,
                                         int index = kNotInArray) {
  for (const ButtonRow& row : kButtonTable)
    if (window == row.window && control == row.control && index == row.index) return &row;
  return nullptr;
}

// The name its skins share: "frmMain_cmdNewGame", "frmTopList_cmdLevel3".
// The skins are buttons/<name>_up.png, _over.png and _down.png.
inline std::string SkinBaseName(const ButtonRow& row) {
  std::string name = std::string(row.window) + "_" + row.control;
  if (row.index != kNotInArray) name += std::to_string(row.index);
  return name;
}

}  // namespace pomavert::layout
