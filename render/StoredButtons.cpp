#include "render/StoredButtons.h"

#include <QPainter>
#include <QSize>
#include <array>

#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"

namespace pomavert {

namespace {

struct StoredButton {
  const char* window;
  const char* control;
  int firstIndex;  // -1 for a button that is not part of an array
  int lastIndex;
  QSize size;
};

// Every button of the program, with its skins' size.
constexpr std::array kStoredButtons = {
    StoredButton{"frmMain", "cmdNewGame", -1, -1, {114, 30}},
    StoredButton{"frmMain", "cmdGameSet", -1, -1, {114, 30}},
    StoredButton{"frmMain", "cmdColse", -1, -1, {22, 18}},
    StoredButton{"frmMain", "cmdMin", -1, -1, {21, 18}},
    StoredButton{"frmMain", "cmdTopList", -1, -1, {92, 30}},
    StoredButton{"frmMain", "cmdHelp", -1, -1, {92, 30}},
    StoredButton{"frmMain", "cmdSaveSet", -1, -1, {292, 30}},
    StoredButton{"frmDialog", "cmdColse", -1, -1, {22, 18}},
    StoredButton{"frmDialog", "cmdYesNo", 0, 1, {78, 26}},
    StoredButton{"frmDialog", "cmdUp", -1, -1, {78, 26}},
    StoredButton{"frmMsg", "cmdColse", -1, -1, {22, 18}},
    StoredButton{"frmMsg", "cmdYesNo", 0, 2, {78, 26}},
    StoredButton{"frmTopList", "cmdLevel", 0, 4, {38, 26}},
    StoredButton{"frmTopList", "cmdClear", -1, -1, {78, 26}},
    StoredButton{"frmTopList", "cmdUpLoad", -1, -1, {78, 26}},
    StoredButton{"frmTopList", "cmdColse", -1, -1, {22, 18}},
};

const StoredButton* FindStoredButton(const QString& window, const QString& control, int index) {
  for (const StoredButton& b : kStoredButtons) {
    if (window == b.window && control == b.control && index >= b.firstIndex && index <= b.lastIndex)
      return &b;
  }
  return nullptr;
}

// A skin for a program built without its pictures: a plain bevelled plate
// with see-through corners, so the button still shows and works.
QImage StandInSkin(QSize size, const QString& state) {
  QImage skin(size, QImage::Format_RGB32);
  const QColor face = state == "down" ? QColor(70, 90, 120)
                      : state == "over" ? QColor(120, 150, 190)
                                        : QColor(95, 120, 160);
  skin.fill(face);
  QPainter painter(&skin);
  painter.setPen(face.lighter(150));
  painter.drawLine(0, 0, size.width() - 1, 0);
  painter.setPen(face.darker(150));
  painter.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
  painter.end();
  const QRgb blue = qRgb(0, 0, 255);
  skin.setPixel(0, 0, blue);
  skin.setPixel(size.width() - 1, 0, blue);
  skin.setPixel(0, size.height() - 1, blue);
  skin.setPixel(size.width() - 1, size.height() - 1, blue);
  return skin;
}

QImage SkinPicture(const QString& base, const QString& state, QSize size) {
  const QString name = "buttons/" + base + "_" + state + ".png";
  return HasBuiltInPicture(name) ? BuiltInPicture(name) : StandInSkin(size, state);
}

}  // namespace

QFont StoredButtonFont() {
  QFont font("Arial");
  font.setPixelSize(13);  // 9.75 point at 96 dots per inch
  font.setBold(true);
  return font;
}

QString ButtonSkinBase(const QString& window, const QString& control, int index) {
  return window + "_" + control + (index >= 0 ? QString::number(index) : QString());
}

QString StoredButtonCaption(const QString& window, const QString& control, int index) {
  if (window == "frmTopList" && control == "cmdLevel") return QString::number(index + 1);
  return {};
}

bool LoadStoredButton(ButtonEx& button, const QString& window, const QString& control, int index) {
  const StoredButton* stored = FindStoredButton(window, control, index);
  if (!stored) return false;
  const QString base = ButtonSkinBase(window, control, index);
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
  button.SetSkinDisabled(std::nullopt);
  button.SetSkinDown(SkinPicture(base, "down", stored->size));
  button.SetSkinFocus(std::nullopt);
  button.SetSkinOver(SkinPicture(base, "over", stored->size));
  button.SetSkinUp(SkinPicture(base, "up", stored->size));
  button.SetToolTipText("");
  button.SetTransparentColor(0xFF0000);
  button.SetValue(1);
  return true;
}

ButtonEx* MakeStoredButton(QWidget* parent, const QString& window, const QString& control, QPoint at,
                           const QString& tip, int index) {
  auto* button = new ButtonEx(parent);
  LoadStoredButton(*button, window, control, index);
  button->move(at);
  if (!tip.isEmpty()) button->SetToolTipText(tip);
  return button;
}

}  // namespace pomavert
