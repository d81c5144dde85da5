// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace pomavert {

class ButtonEx;

// The stored values of the program's buttons, from their row of the button
// table (assets/ButtonTable.h): the place on its host, Appearance 2, the
// caption, Arial 9.75 point bold, and the three skins from the built-in
// pictures buttons/<window>_<control><index>_<up|over|down>.png (no index
// for a button that is not part of an array: index -1). The values go
// through the setters in their stored order, ending with Value 1, so the
// button shows its up skin at its skin's size.
// Returns false when the button is not one of the program's.
bool LoadStoredButton(ButtonEx& button, const QString& window, const QString& control,
                      int index = -1);

// A new stored button on `parent`, in its place, with its tooltip (English,
// shown translated under the context "Buttons"; "" for
// none), drawn once its stored values are all set. A button the table lacks
// keeps the control's defaults.
ButtonEx* MakeStoredButton(QWidget* parent, const QString& window, const QString& control,
                           const QString& tip = {}, int index = -1);

// The font the program's buttons store: Arial, 9.75 point (13 pixels), bold.
QFont StoredButtonFont();

// The caption a program button stores ("" for all but the level buttons).
QString StoredButtonCaption(const QString& window, const QString& control, int index);

}  // namespace pomavert
