// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/StoredButtons.h"

#include <QCoreApplication>
#include <QSize>

#include "assets/ButtonTable.h"
#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"

namespace pomavert {

namespace {

// The name is the row's base name plus the state, and the size asked for is the row's own, so the
// three skins of one button are requested at the same width and height.
SharpImage SkinPicture(const layout::ButtonRow& row, const char* state) {
  const QString name =
      QStringLiteral("buttons/%1_%2.png").arg(QString::fromStdString(layout::SkinBaseName(row)), state);
  return BuiltInSharpPicture(name, QSize(row.width, row.height));
}

const layout::ButtonRow* FindRow(const QString& window, const QString& control, int index) {
  return layout::FindButtonRow(window.toStdString(), control.toStdString(), index);
}

}  // namespace

QFont StoredButtonFont() {
  QFont font("Arial");
  font.setPixelSize(13);  // 9.75 point at 96 dots per inch
  font.setBold(true);
  return font;
}

QString StoredButtonCaption(const QString& window, const QString& control, int index) {
  // Indexes count from 0 and levels from 1, so index 0 reads "1". A button missing from the table
  // gets the same empty caption as one that is not a level button.
  const layout::ButtonRow* row = FindRow(window, control, index);
  // A level button writes the number of its level on its plain skin.
  if (row && row->look == layout::ButtonLook::Level) return QString::number(index + 1);
  return {};
}

bool LoadStoredButton(ButtonEx& button, const QString& window, const QString& control, int index) {
  const layout::ButtonRow* row = FindRow(window, control, index);
  // Nothing has been set yet at this point, so an unknown button keeps its place and defaults.
  if (!row) return false;
  button.move(row->left, row->top);
  // In the order of the stored keys; unstored keys keep their defaults.
  button.SetAppearance(2);
  button.SetBackColor(kSystemButtonFace);
  button.SetBorderStyle(1);
  button.SetCaption(StoredButtonCaption(window, control, index));
  button.SetEnabled(true);
  button.SetForeColor(kSystemButtonText);
  button.SetFont(StoredButtonFont());
  button.SetMouseIcon(std::nullopt);
  button.SetMousePointer(0);
  button.SetPicture(std::nullopt);
  button.SetPictureDisabled(std::nullopt);
  button.SetPictureDown(std::nullopt);
  button.SetPictureFocus(std::nullopt);
  button.SetPictureOffsetX(0);
  button.SetPictureOffsetY(0);
  button.SetPictureOver(std::nullopt);
  const SharpImage down = SkinPicture(*row, "down");
  const SharpImage over = SkinPicture(*row, "over");
  const SharpImage up = SkinPicture(*row, "up");
  // The setters below take just the x1 picture, so each whole SharpImage is handed over here
  // first. The list holds pointers, which spares copying the images.
  for (const SharpImage* skin : {&down, &over, &up}) button.AddDoubledSkin(*skin);
  button.SetSkinDisabled(std::nullopt);
  button.SetSkinDown(down.x1);
  button.SetSkinFocus(std::nullopt);
  button.SetSkinOver(over.x1);
  button.SetSkinUp(up.x1);
  button.SetToolTipText("");
  button.SetTransparentColor(0xFF0000);
  button.SetValue(1);
  return true;
}

ButtonEx* MakeStoredButton(QWidget* parent, const QString& window, const QString& control,
                           const QString& tip, int index) {
  // The lambda captures the parameters by reference, index among them, so it may run only while
  // this call is still in progress.
  return ButtonEx::MakeSetUp(parent, [&](ButtonEx& button) {
    LoadStoredButton(button, window, control, index);
    // This has to follow the load, which sets the tooltip to "" for a button in the table. Qt
    // returns the English text itself when no translation is found.
    if (!tip.isEmpty()) button.SetToolTipText(QCoreApplication::translate("Buttons", tip.toUtf8().constData()));
  });
}

}  // namespace pomavert
