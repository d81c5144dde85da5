// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the message box can show is readable whole, in every language
// and at zoom 1 and 2: nothing is drawn outside the label, the label lies
// inside the box above its buttons, and no line is cut at the label's edges.
// In the pseudo-language every one of them is translated.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTextLayout>
#include <QPixmap>
#include <QScreen>

#include "dialogs/ReplayTexts.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "InLanguage.h"
#include "TestServer.h"
#include "dialogs/MessageTexts.h"
#include "dialogs/frmMsg.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Zoom.h"
#include "render/ButtonEx.h"
#include "scores/InstallationSettings.h"
#include "scores/ScoreSender.h"
#include "scores/Upload.h"
#include "scores/UploadAddress.h"
#include "scores/UploadReply.h"

namespace pomavert::test {
namespace {

// A long but real place for a player's files.
const std::filesystem::path kData = "/home/marie-claire.lefebvre-dubois/.local/share/pomavert/data";

UploadResult Interrupted(int notSent, std::string reason) {
  UploadResult result;
  result.Outcome = UploadOutcome::Interrupted;
  result.NotSent = notSent;
  result.Reason = std::move(reason);
  return result;
}

UploadResult Other(UploadOutcome outcome, std::string reason) {
  UploadResult result;
  result.Outcome = outcome;
  result.Reason = std::move(reason);
  return result;
}

std::string SenderFailure() {
  std::string problem;
  const auto sender = OpenScoreSender(&problem);
  if (!sender) return problem;
  return sender->Send("http://127.0.0.1:" + std::to_string(TestServer::ClosedPort()) + "/pomavert/upload.asp",
                      "", std::chrono::seconds(5)).failure;
}

std::string ModuleFailure() {
  std::string problem;
  OpenScoreSender("/usr/lib/x86_64-linux-gnu/pomavert/modules/pomavert-upload.so", &problem);
  return problem;
}

// What the upload module says when it is missing, and when the server keeps
// silent, in the language of the test.
std::string MissingModule() {
  return QCoreApplication::translate("Upload", "The upload cannot start: %1.")
      .arg(QCoreApplication::translate("Upload", "%1 is missing from the game's installation.").arg(kUploadModuleName))
      .toStdString();
}

std::string NoAnswer() {
  return QCoreApplication::translate("Upload", "The score server did not answer within %1 seconds.").arg(10).toStdString();
}

std::vector<Message> EveryMessage() {
  const auto denied = std::make_error_code(std::errc::permission_denied);
  const auto full = std::make_error_code(std::errc::no_space_on_device);
  const auto list = kData / "toplist.txt";
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const auto upload = [](const UploadResult& r) { return Message{UploadOutcomeText(r)}; };
  return {
      kGameOverMessage,
      kEnterNameMessage,
      kClearQuestion,
      kEnterAddressMessage,
      {kHelpMissingMessage},
      {QCoreApplication::translate("frmMain", "The game's pictures cannot be read.")},
      {ScoreNotWrittenText(list, full)},
      {NothingClearedText(list, denied)},
      {SavedGameFailureText(kData / "s.sav", true, full)},
      {SavedGameFailureText(kData / "s.sav", false, denied)},
      {QString::fromStdString(ScoreServerProblem(""))},
      {QString::fromStdString(ScoreServerProblem("htp:/scores.pomavert-players-association.example.org:8080/"))},
      {QString::fromStdString(ScoreServerProblem("scoresofthepomavertplayersassociationofnorthernfrance.example:8080"))},
      upload(Other(UploadOutcome::Refused, ModuleFailure())),
      upload(Other(UploadOutcome::Refused, MissingModule())),
      upload(Other(UploadOutcome::FileUnreadable, UploadFileProblem(list, denied, false, 0))),
      upload(Other(UploadOutcome::FileNotSaved, UploadFileProblem(list, full, true, 0))),
      upload(Other(UploadOutcome::FileNotSaved, UploadFileProblem(list, full, true, 17))),
      upload(Interrupted(1, SenderFailure())),
      upload(Interrupted(48, NoAnswer())),
      upload(Interrupted(47, NotTakenText(429, "5400", now))),
      upload(Interrupted(12, NotTakenText(503, "259200", now))),
      upload(Interrupted(30, NotTakenText(302, "", now))),
      upload(Interrupted(2, NotTakenText(408, "", now))),
      {UnwatchableReplayText(ReplayFaultText(ReplayReadFault{ReplayReadFault::Kind::OtherVersion, 0, 2, {}}),
                             kData / "replays" / "L3-1a2b3c4d.pomavert-replay")},
      {UnwatchableReplayText(
          ReplayFaultText(PlaybackFault{PlaybackFault::Kind::IllegalMove, 120, 57, IllegalMove::NoBall}))},
      {UnwatchableReplayText(ReplayFaultText(ReplayReadFault{ReplayReadFault::Kind::Unreadable, 0, 0, denied}),
                             "/home/marie-claire.lefebvre-dubois/Downloads/Partie de Marie-Claire.pomavert-replay")},
      {ReplayNotSavedText("/home/marie-claire.lefebvre-dubois/Documents/L3__3-1250.pomavert-replay", full)},
      {QCoreApplication::translate("frmTopList", "This record has no replay to watch.")},
  };
}

// Pixels of the box that differ between the text shown and no text.
std::vector<QPoint> Ink(frmMsg& box, const Message& message) {
  box.SetMessage(false, message);
  const QImage with = box.grab().toImage();
  const QString text = box.labMsg->text();
  box.labMsg->setText({});
  const QImage without = box.grab().toImage();
  box.labMsg->setText(text);
  std::vector<QPoint> ink;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y)) ink.emplace_back(x, y);
  return ink;
}

// The lowest row of ink of the label's text laid out with all the height it
// could want, in device pixels: the text is whole when that row lies inside
// the label.
int LowestInkRow(const QLabel& label, int zoom) {
  QLabel probe;
  probe.setFont(label.font());
  probe.setTextFormat(label.textFormat());
  probe.setWordWrap(label.wordWrap());
  probe.setAlignment(label.alignment());
  probe.setContentsMargins(label.contentsMargins());
  probe.setText(label.text());
  probe.resize(label.width(), 4 * label.height() + 400);
  QImage image(probe.size() * zoom, QImage::Format_ARGB32);
  image.setDevicePixelRatio(zoom);
  image.fill(Qt::transparent);
  probe.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  int lowest = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) lowest = y;
  return lowest;
}

// The widest line of the label's text wrapped as the label wraps it; a word
// that cannot break sticks out past the width the label gives its text.
qreal WidestLine(const QLabel& label) {
  QTextLayout layout(label.text(), label.font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal widest = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.contentsRect().width());
    widest = std::max(widest, line.naturalTextWidth());
  }
  layout.endLayout();
  return widest;
}

class MessageFit : public ::testing::TestWithParam<std::tuple<std::string, int>> {
 protected:
  ~MessageFit() override { ApplyZoom(1); }
};

TEST_P(MessageFit, EveryMessageIsReadableWhole) {
  const auto& [language, zoom] = GetParam();
  const InLanguage speaking(language);
  ASSERT_TRUE(speaking.Ready()) << "the " << language << " translation and pictures are not in the build";
  ApplyZoom(zoom);
  for (const Message& message : EveryMessage()) {
    SCOPED_TRACE(message.Text.toStdString());
    ASSERT_FALSE(message.Text.isEmpty());
    frmMsg box(nullptr);
    box.SetMessage(false, message);
    box.show();
    if (speaking.IsPseudo()) EXPECT_TRUE(box.labMsg->text().startsWith('[')) << "stays English";
    const QRect label = box.labMsg->geometry();
    EXPECT_EQ(box.width(), 290) << "never narrower or wider";
    EXPECT_GE(box.height(), 160);
    EXPECT_LE(box.height(), box.screen()->availableGeometry().height());
    EXPECT_GE(label.height(), 65);
    EXPECT_LE(label.bottom(), box.cmdYesNo[2]->y()) << "the text ends above the button";
    EXPECT_LE(box.cmdYesNo[2]->geometry().bottom(), box.height() - 1);
    EXPECT_LE(box.labMsg->heightForWidth(label.width()), label.height());

    const std::vector<QPoint> ink = Ink(box, message);
    ASSERT_FALSE(ink.empty()) << "the text shows";
    const QRect shown(label.topLeft() * zoom, label.size() * zoom);
    const int boxRight = 290 * zoom;
    for (const QPoint& p : ink) {
      ASSERT_TRUE(shown.contains(p)) << "drawn outside the label at " << p.x() << "," << p.y();
      ASSERT_LT(p.x(), boxRight - zoom) << "drawn at the box's right edge";
    }
    const int lowest = LowestInkRow(*box.labMsg, zoom);
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, label.height() * zoom) << "the last line is cut";
    EXPECT_LE(WidestLine(*box.labMsg), box.labMsg->contentsRect().width()) << "a word runs past the right edge";
    EXPECT_LE(label.left() + WidestLine(*box.labMsg), 290) << "a line runs past the box";
    box.close();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageFit, ::testing::Combine(::testing::ValuesIn(EveryLanguage()), ::testing::Values(1, 2)),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_Zoom" + std::to_string(std::get<1>(info.param));
                         });

// The texts of the Part keep the place and size the Part gives them.
TEST(MessageFit, ThePartsTextsKeepTheirPlaceAndTheBoxItsSize) {
  frmMsg box(nullptr);
  for (const Message& m : {kGameOverMessage, kEnterNameMessage, kClearQuestion, kEnterAddressMessage}) {
    box.SetMessage(false, m);
    EXPECT_EQ(box.labMsg->geometry(), QRect(m.Left, 40, 241, 65));
    EXPECT_EQ(box.size(), QSize(290, 160));
    EXPECT_EQ(box.cmdYesNo[2]->y(), 120);
  }
}

// A long text grows the box downward and moves the buttons with it; the
// next short text brings it back.
TEST(MessageFit, ALongTextGrowsTheBoxAndAShortOneShrinksIt) {
  frmMsg box(nullptr);
  box.SetMessage(true, {ScoreNotWrittenText(kData / "toplist.txt", std::make_error_code(std::errc::no_space_on_device))});
  EXPECT_GT(box.height(), 160);
  EXPECT_EQ(box.cmdYesNo[0]->y() - 120, box.height() - 160);
  EXPECT_EQ(box.cmdYesNo[1]->y(), box.cmdYesNo[0]->y());
  box.SetMessage(false, kGameOverMessage);
  EXPECT_EQ(box.size(), QSize(290, 160));
  EXPECT_EQ(box.cmdYesNo[2]->y(), 120);
}

}  // namespace
}  // namespace pomavert::test
