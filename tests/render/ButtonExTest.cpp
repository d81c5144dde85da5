// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "assets/ButtonTable.h"
#include "render/BuiltInPictures.h"
#include "render/ButtonEx.h"
#include "render/StoredButtons.h"

// Readable failures: a log as its words, a face by its name.
inline void PrintTo(const QStringList& log, std::ostream* out) {
  *out << "{" << log.join(", ").toStdString() << "}";
}

namespace pomavert {

inline void PrintTo(ButtonFace face, std::ostream* out) {
  static const char* const kNames[] = {"Pressed", "Up", "Over", "Disabled", "Focused"};
  const int n = static_cast<int>(face);
  *out << (n >= 0 && n < 5 ? kNames[n] : "face ") << (n >= 0 && n < 5 ? "" : std::to_string(n));
}

namespace {

// A plain skin with the four corner pixels pure blue, the see-through colour.
QImage Skin(QSize size, QRgb colour) {
  QImage skin(size, QImage::Format_RGB32);
  skin.fill(colour);
  for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                              QPoint(size.width() - 1, size.height() - 1)})
    skin.setPixel(corner, qRgb(0, 0, 255));
  return skin;
}

const QRgb kUp = qRgb(10, 100, 10);
const QRgb kOver = qRgb(10, 10, 100);
const QRgb kDown = qRgb(100, 10, 10);

// A window with one skinned button at (50, 50), loaded as the program's
// buttons are, whose events are written to a log.
struct ButtonFixture : ::testing::Test {
  QWidget window;
  ButtonEx* button = new ButtonEx(&window);
  QStringList log;

  ButtonFixture() {
    window.resize(300, 200);
    button->move(50, 50);
    button->SetAppearance(2);
    button->SetCaption("");
    button->SetSkinDown(Skin({78, 26}, kDown));
    button->SetSkinOver(Skin({78, 26}, kOver));
    button->SetSkinUp(Skin({78, 26}, kUp));
    button->SetValue(1);
    QObject::connect(button, &ButtonEx::Click, [this] { log << "Click"; });
    QObject::connect(button, &ButtonEx::MouseEnter, [this] { log << "MouseEnter"; });
    QObject::connect(button, &ButtonEx::MouseExit, [this] { log << "MouseExit"; });
    QObject::connect(button, &ButtonEx::MouseDown, [this](int b, int, float, float) { log << QString("MouseDown %1").arg(b); });
    QObject::connect(button, &ButtonEx::MouseUp, [this](int b, int, float, float) { log << QString("MouseUp %1").arg(b); });
    QObject::connect(button, &ButtonEx::MouseMove, [this](int b, int, float, float) { log << QString("MouseMove %1").arg(b); });
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Pointer events as the window system delivers them, in window pixels.
  QWindow* Screen() { return window.windowHandle(); }
  void MoveTo(QPoint p) { QTest::mouseMove(Screen(), p); }
  void MoveOver(QPoint p = {20, 10}) { MoveTo(button->pos() + p); }
  void MoveOff() { MoveTo(QPoint(250, 150)); }
  void Press(QPoint p) { QTest::mousePress(Screen(), Qt::LeftButton, Qt::NoModifier, p); }
  void Release(QPoint p) { QTest::mouseRelease(Screen(), Qt::LeftButton, Qt::NoModifier, p); }
  QRgb Shown() const { return button->ShownSkin().pixel(5, 5); }
  QStringList TakeLog() { return std::exchange(log, {}); }
};

TEST_F(ButtonFixture, LoadsShowingTheUpSkinAtItsSize) {
  EXPECT_EQ(button->size(), QSize(78, 26));
  EXPECT_EQ(button->ButtonState(), ButtonFace::Up);
  EXPECT_EQ(Shown(), kUp);
  // The blue corner is see-through: the window behind shows there.
  EXPECT_EQ(qAlpha(button->FaceImage().pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(button->FaceImage().pixel(1, 0)), 255);
  const QImage shot = window.grab().toImage();
  EXPECT_EQ(shot.pixel(button->pos()), window.palette().color(QPalette::Window).rgb());
  EXPECT_EQ(shot.pixel(button->pos() + QPoint(1, 0)), kUp);
}

// The see-through corners still belong to the button: a pointer crossing
// one keeps the hover face and raises no exit and no second enter.
TEST_F(ButtonFixture, PointerOverASeeThroughCornerStaysOnTheButton) {
  for (const QPoint corner : {QPoint(0, 0), QPoint(77, 0), QPoint(0, 25), QPoint(77, 25)}) {
    SCOPED_TRACE(QString("corner %1,%2").arg(corner.x()).arg(corner.y()).toStdString());
    MoveOver({30, 12});
    MoveOver({31, 12});
    ASSERT_EQ(Shown(), kOver);
    TakeLog();
    MoveOver(corner);
    EXPECT_EQ(Shown(), kOver);
    MoveOver({31, 12});
    EXPECT_EQ(TakeLog(), QStringList({"MouseMove 0", "MouseMove 0"}));
    EXPECT_EQ(button->ButtonState(), ButtonFace::Over);
    MoveOff();
  }
}

TEST_F(ButtonFixture, HoverShowsTheOverSkinAndEnterExitAlternate) {
  MoveOver();
  EXPECT_EQ(TakeLog(), QStringList({"MouseEnter", "MouseMove 0"}));
  EXPECT_EQ(Shown(), kUp);  // the first move only starts watching
  MoveOver({30, 12});
  EXPECT_EQ(TakeLog(), QStringList({"MouseMove 0"}));
  EXPECT_EQ(Shown(), kOver);
  EXPECT_EQ(button->ButtonState(), ButtonFace::Over);

  MoveOff();
  EXPECT_EQ(TakeLog(), QStringList({"MouseExit"}));
  EXPECT_EQ(Shown(), kUp);
  MoveOff();
  MoveTo(QPoint(10, 10));
  EXPECT_EQ(TakeLog(), QStringList());

  MoveOver();
  MoveOff();
  MoveOver();
  EXPECT_EQ(TakeLog(), QStringList({"MouseEnter", "MouseMove 0", "MouseExit", "MouseEnter", "MouseMove 0"}));
}

TEST_F(ButtonFixture, PressReleaseInsideClicksAfterMouseUp) {
  MoveOver();
  MoveOver({21, 10});
  TakeLog();
  Press(button->pos() + QPoint(21, 10));
  EXPECT_EQ(Shown(), kDown);
  EXPECT_EQ(button->Value(), 0);
  Release(button->pos() + QPoint(21, 10));
  EXPECT_EQ(Shown(), kUp);
  EXPECT_EQ(TakeLog(), QStringList({"MouseDown 1", "MouseUp 1", "Click"}));
  MoveOver({22, 10});
  EXPECT_EQ(Shown(), kOver);
}

TEST_F(ButtonFixture, DragOffAndBackShowsPressedAgainAndReleaseOutsideDoesNotClick) {
  MoveOver();
  MoveOver({21, 10});
  Press(button->pos() + QPoint(21, 10));
  TakeLog();

  MoveOff();  // held: the button keeps the pointer
  EXPECT_EQ(TakeLog(), QStringList({"MouseExit"}));
  EXPECT_EQ(Shown(), kUp);
  MoveTo(QPoint(260, 160));
  MoveTo(QPoint(270, 170));
  EXPECT_EQ(TakeLog(), QStringList());
  EXPECT_EQ(Shown(), kUp);

  MoveOver({30, 10});
  EXPECT_EQ(TakeLog(), QStringList({"MouseEnter", "MouseMove 1"}));
  MoveOver({31, 10});
  EXPECT_EQ(Shown(), kDown);

  MoveOff();
  Release(QPoint(250, 150));
  EXPECT_EQ(TakeLog(), QStringList({"MouseMove 1", "MouseExit", "MouseUp 1"}));
  EXPECT_EQ(Shown(), kUp);
}

// After the pointer left, a press with no move in between paints nothing,
// yet the press is reported.
TEST_F(ButtonFixture, PressWithNoMoveSinceTheExitPaintsNothing) {
  MoveOver();
  MoveOff();
  TakeLog();
  ASSERT_EQ(button->LastHoverEvent(), HoverEvent::MouseExit);
  // Straight to the button: the window system would move the pointer first.
  QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
  EXPECT_EQ(TakeLog(), QStringList({"MouseDown 1"}));
  EXPECT_EQ(button->ButtonState(), ButtonFace::Up);
  EXPECT_EQ(Shown(), kUp);
  QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
}

TEST_F(ButtonFixture, ValueTwoShowsTheOverFaceWithNoPointer) {
  button->SetValue(2);
  EXPECT_EQ(Shown(), kOver);
  EXPECT_EQ(button->ButtonState(), ButtonFace::Over);
  button->SetValue(0);
  EXPECT_EQ(Shown(), kDown);
}

TEST_F(ButtonFixture, FocusStillShowsTheUpSkinWithoutAFocusSkin) {
  button->SetDisplayAsDefault(true);
  EXPECT_TRUE(button->HasFocus());
  EXPECT_EQ(Shown(), kUp);
  button->SetSkinFocus(Skin({78, 26}, qRgb(1, 1, 1)));
  EXPECT_EQ(Shown(), qRgb(1, 1, 1));
  EXPECT_EQ(button->ButtonState(), ButtonFace::Up);
}

TEST(ButtonExCaption, AccessKeyIsTheCharacterAfterTheFirstSingleAmpersand) {
  ButtonEx button;
  EXPECT_TRUE(button.AccessKey().isNull());
  const struct {
    const char* caption;
    QChar key;  // expected afterwards
  } steps[] = {{"&About", 'A'}, {"Fish && Chips", 'A'}, {"a&&b&Yes", 'Y'}, {"No amp", 'Y'}, {"x&", 'Y'}};
  for (const auto& s : steps) {
    button.SetCaption(s.caption);
    EXPECT_EQ(button.AccessKey(), s.key) << s.caption;
  }
}

// Every button of the table loads at its place, at its skin's size, showing
// its own up skin.
TEST(ButtonExStored, EveryTableButtonLoadsAtItsPlaceWithItsOwnSkins) {
  for (const layout::ButtonRow& row : layout::kButtonTable) {
    const std::string name = layout::SkinBaseName(row);
    SCOPED_TRACE(name);
    QWidget host;
    ButtonEx button(&host);
    ASSERT_TRUE(LoadStoredButton(button, row.window, row.control, row.index));
    EXPECT_EQ(button.pos(), QPoint(row.left, row.top));
    EXPECT_EQ(button.size(), QSize(row.width, row.height));
    const QString skins = "buttons/" + QString::fromStdString(name);
    EXPECT_EQ(button.ShownSkin(), BuiltInPicture(skins + "_up.png"));
    button.SetValue(0);
    EXPECT_EQ(button.ShownSkin(), BuiltInPicture(skins + "_down.png"));
  }
}

// A button made in one go is drawn once, at the end of its set-up; it must
// look exactly as one drawn again after every property.
TEST(ButtonExStored, MadeInOneGoLooksAsOneSetUpStepByStep) {
  for (const layout::ButtonRow& row : layout::kButtonTable) {
    SCOPED_TRACE(layout::SkinBaseName(row));
    QWidget host;
    ButtonEx stepByStep(&host);
    ASSERT_TRUE(LoadStoredButton(stepByStep, row.window, row.control, row.index));
    stepByStep.SetToolTipText("tip");
    const ButtonEx* oneGo = MakeStoredButton(&host, row.window, row.control, "tip", row.index);
    EXPECT_EQ(oneGo->geometry(), stepByStep.geometry());
    EXPECT_EQ(oneGo->ButtonState(), stepByStep.ButtonState());
    EXPECT_EQ(oneGo->ShownSkin(), stepByStep.ShownSkin());
    EXPECT_EQ(oneGo->FaceImage(), stepByStep.FaceImage());
    if (!oneGo->Caption().isEmpty()) {
      EXPECT_EQ(oneGo->CaptionPosition(), stepByStep.CaptionPosition());
    }
    EXPECT_EQ(oneGo->ToolTipText(), "tip");
  }
  QWidget host;
  const ButtonEx plain(&host);
  const ButtonEx* unchanged = ButtonEx::MakeSetUp(&host, [](ButtonEx&) {});
  EXPECT_EQ(unchanged->FaceImage(), plain.FaceImage()) << "the default caption on the standard face";
  EXPECT_EQ(unchanged->ButtonState(), ButtonFace::Up);
}

TEST(ButtonExStored, LevelButtonCentresItsDigitAndDisabledShowsUpSkinGreyed) {
  QWidget window;
  ButtonEx button(&window);
  ASSERT_TRUE(LoadStoredButton(button, "frmTopList", "cmdLevel", 0));
  EXPECT_FALSE(LoadStoredButton(button, "frmMain", "cmdNoSuch"));
  EXPECT_EQ(button.Caption(), "1");
  EXPECT_EQ(button.size(), QSize(38, 26));
  EXPECT_EQ(button.Appearance(), 2);
  EXPECT_TRUE(button.Font().bold());
  const QFontMetrics metrics(button.Font());
  EXPECT_EQ(button.CaptionPosition().x(), 19 - metrics.horizontalAdvance("1") / 2);
  const int restY = button.CaptionPosition().y();
  EXPECT_EQ(restY, 13 - metrics.height() / 2);
  button.SetValue(0);
  EXPECT_EQ(button.CaptionPosition().y(), restY + 1);

  button.SetValue(1);
  button.SetForeColor(RgbWord(255, 0, 0));
  const QImage upSkin = button.ShownSkin();
  auto countColour = [&](QRgb colour) {
    const QImage face = button.FaceImage();
    int n = 0;
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x) n += (face.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
  };
  EXPECT_GT(countColour(qRgb(255, 0, 0)), 0);
  button.SetEnabled(false);
  EXPECT_EQ(button.ShownSkin(), upSkin);
  EXPECT_EQ(button.ButtonState(), ButtonFace::Disabled);
  EXPECT_EQ(countColour(qRgb(255, 0, 0)), 0);
  EXPECT_GT(countColour(RgbOf(kSystemButtonShadow)), 0);
  button.SetEnabled(true);
  EXPECT_EQ(button.ButtonState(), ButtonFace::Up);
}

// Without skins the button draws a classic face: raised at rest and when
// hovered, sunken while pressed; border styles 3 and 4 make the edges thin.
TEST(ButtonExStandard, RaisedAtRestSunkenWhilePressedThinWithBorderStyleThree) {
  ButtonEx button;
  button.SetCaption("");
  auto pixel = [&](int x, int y) { return button.FaceImage().pixel(x, y) & 0xFFFFFF; };
  const QRgb face = RgbOf(kSystemButtonFace) & 0xFFFFFF;
  EXPECT_EQ(pixel(0, 0), RgbOf(kSystemLight) & 0xFFFFFF);
  EXPECT_EQ(pixel(79, 23), RgbOf(kSystemDarkShadow) & 0xFFFFFF);
  EXPECT_EQ(pixel(1, 1), RgbOf(kSystemButtonHighlight) & 0xFFFFFF);
  button.SetValue(0);
  EXPECT_EQ(pixel(0, 0), RgbOf(kSystemButtonShadow) & 0xFFFFFF);
  EXPECT_EQ(pixel(1, 1), RgbOf(kSystemDarkShadow) & 0xFFFFFF);
  button.SetBorderStyle(3);
  EXPECT_EQ(pixel(0, 0), RgbOf(kSystemButtonShadow) & 0xFFFFFF);
  EXPECT_EQ(pixel(1, 1), face);
  button.SetValue(1);
  EXPECT_EQ(pixel(0, 0), RgbOf(kSystemButtonHighlight) & 0xFFFFFF);
  EXPECT_EQ(pixel(79, 23), RgbOf(kSystemButtonShadow) & 0xFFFFFF);
  EXPECT_EQ(pixel(1, 1), face);
  button.SetAppearance(0);  // flat: no edge at rest
  EXPECT_EQ(pixel(0, 0), face);
  button.SetValue(2);
  EXPECT_EQ(pixel(0, 0), RgbOf(kSystemButtonHighlight) & 0xFFFFFF);
}

// The focus rectangle inverts every other border pixel; drawn twice it is gone.
TEST(ButtonExStandard, HighlightIsAnInvertingRectangleThatASecondDrawRemoves) {
  ButtonEx button;
  button.SetCaption("");
  button.SetAppearance(0);  // a plain face: only the highlight is on the border
  const QImage before = button.FaceImage();
  const QRgb face = RgbOf(kSystemButtonFace) & 0xFFFFFF;
  button.DrawHighlight();
  auto pixel = [&](int x, int y) { return button.FaceImage().pixel(x, y) & 0xFFFFFF; };
  for (const QPoint p : {QPoint(0, 0), QPoint(2, 0), QPoint(79, 23), QPoint(0, 12), QPoint(79, 1)})
    EXPECT_EQ(pixel(p.x(), p.y()), face ^ 0xFFFFFFu) << p.x() << "," << p.y();
  for (const QPoint p : {QPoint(1, 0), QPoint(0, 1), QPoint(78, 23), QPoint(2, 2)})
    EXPECT_EQ(pixel(p.x(), p.y()), face) << p.x() << "," << p.y();
  button.DrawHighlight();
  EXPECT_EQ(button.FaceImage(), before);
  button.DrawHighlight();
  button.ClearHighlight();
  EXPECT_EQ(button.FaceImage(), before);
}

// A button that a window holds at a size of its own keeps that size and
// still shows its skin.
TEST(ButtonExSkin, ButtonHeldAtAnotherSizeStillShowsItsSkin) {
  QWidget window;
  ButtonEx button(&window);
  button.setFixedSize(80, 24);
  button.SetAppearance(2);
  button.SetSkinUp(Skin({78, 26}, kUp));
  EXPECT_EQ(button.size(), QSize(80, 24));
  EXPECT_EQ(button.ShownSkin().pixel(5, 5), kUp);
  EXPECT_EQ(button.ButtonState(), ButtonFace::Up);
}

TEST(ButtonExPicture, FacePictureSitsAtTheMarginAndMovesWhenPressed) {
  ButtonEx button;
  button.SetCaption("");
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 255));  // see-through by the default TransparentColor
  picture.setPixel(2, 2, qRgb(200, 100, 0));
  button.SetPicture(picture);
  // Appearance 1: margin 6, centred vertically in 24 pixels: top = 12 - 4 = 8.
  EXPECT_EQ(button.FaceImage().pixel(6 + 2, 8 + 2) & 0xFFFFFF, 0xC86400u);
  EXPECT_EQ(button.FaceImage().pixel(6 + 1, 8 + 1) & 0xFFFFFF, RgbOf(kSystemButtonFace) & 0xFFFFFF);
  button.SetValue(0);
  EXPECT_EQ(button.FaceImage().pixel(7 + 2, 9 + 2) & 0xFFFFFF, 0xC86400u);
}

}  // namespace
}  // namespace pomavert
