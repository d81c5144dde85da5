// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <QTimer>

#include "DialogFixture.h"
#include "TestServer.h"
#include "dialogs/ProgressBar.h"
#include "dialogs/frmDialog.h"
#include "platform/ui/PictureSurface.h"
#include "render/ButtonEx.h"
#include "scores/Gradient.h"
#include "scores/InstallationSettings.h"

namespace pomavert::test {
namespace {

using test::TestServer;

// Two unsent entries, on levels 1 and 4.
class UploadPage : public DialogTest {
 protected:
  UploadPage() {
    TopList list = test::GradedList();
    list.Entry(1, 1) = test::Entry("Ann", 120, 60, kNotSent);
    list.Entry(4, 3) = test::Entry("Bo", 85, 90, kNotSent);
    test::Store(files, list);
    before = FileBytes();
  }

  std::unique_ptr<frmDialog> Open(const std::string& server) {
    auto dialog = std::make_unique<frmDialog>(nullptr, ShowFormType::ShowUpLoad, state, Services(server));
    dialog->show();
    return dialog;
  }

  void Upload(frmDialog& dialog, const QString& address) {
    QTest::keyClicks(dialog.txtAddress, address);
    QTest::mouseClick(dialog.cmdUp, Qt::LeftButton, {}, QPoint(10, 10));
  }

  std::vector<int> SentFlags() const {
    const TopList list = ReadTopList(files.List);
    return {list.Entry(1, 1).Sent, list.Entry(4, 3).Sent};
  }

  // The colour of the bar's inside column x (0-based) on the picture.
  static QRgb BarColumn(const frmDialog& dialog, int x) {
    return dialog.picProcess->Image().pixel(kProgressRim + x, 10) & 0xFFFFFF;
  }

  Bytes before;
};

TEST_F(UploadPage, TheAddressBoxComesFirst) {
  auto dialog = Open("http://127.0.0.1:1");
  EXPECT_TRUE(dialog->picSkin[1]->isVisible());
  EXPECT_FALSE(dialog->picSkin[2]->isVisible());
  EXPECT_EQ(dialog->focusWidget(), dialog->txtAddress);
  EXPECT_EQ(dialog->txtAddress->maxLength(), 32767) << "no limit of its own";
}

TEST_F(UploadPage, SendsEveryUnsentEntryFillsTheBarAndMarksTheFile) {
  TestServer server;
  auto dialog = Open(server.Address());
  QTest::keyClicks(dialog->txtAddress, "ann@example.org");
  bool triedHalfWay = false;
  bool closedHalfWay = true;
  // Fires inside the first request's wait: the dialog must refuse to close.
  QTimer::singleShot(0, dialog.get(), [&] {
    triedHalfWay = dialog->Uploading();
    closedHalfWay = dialog->close();
  });
  QTest::mouseClick(dialog->cmdUp, Qt::LeftButton, {}, QPoint(10, 10));

  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_NE(server.Requests()[0].line.find("level=1&playername=Ann&upscore=120&"), std::string::npos);
  EXPECT_NE(server.Requests()[1].line.find("level=4&playername=Bo&upscore=85&"), std::string::npos);
  EXPECT_NE(server.Requests()[1].line.find("&address=ann%40example.org "), std::string::npos);
  EXPECT_EQ(SentFlags(), (std::vector<int>{kSent, kSent}));
  EXPECT_TRUE(shown.empty()) << "a complete upload says nothing";
  EXPECT_TRUE(triedHalfWay);
  EXPECT_FALSE(closedHalfWay);
  EXPECT_TRUE(dialog->isVisible());

  const int inside = 169 - 2 * kProgressRim;
  EXPECT_EQ(BarColumn(*dialog, 0), qRgb(192, 192, 255) & 0xFFFFFF);
  EXPECT_EQ(BarColumn(*dialog, inside - 1), RgbOf(BlendColors(GradientStart, GradientEnd, inside - 1,
                                                              static_cast<std::int16_t>(inside - 1))) &
                                                 0xFFFFFF);
  EXPECT_NE(BarColumn(*dialog, inside - 1), 0xE0E0E0u) << "the bar is full";
}

// A server that cannot be reached: the player learns how many entries wait
// for the next upload, and the file is as it was.
TEST_F(UploadPage, ARefusingServerLeavesTheFileAndSaysWhatIsUnsent) {
  auto dialog = Open("http://127.0.0.1:" + std::to_string(TestServer::ClosedPort()));
  Upload(*dialog, "ann@example.org");
  EXPECT_EQ(FileBytes(), before);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].Text.startsWith("2 scores were not sent; they will go with the next upload."))
      << shown[0].Text.toStdString();
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(UploadPage, RefusesBeforeSendingAnything) {
  struct Case {
    const char* what;
    std::string server;
    QString address;
    Message message;
  };
  TestServer server;
  const Case cases[] = {
      {"no address", server.Address(), "", kEnterAddressMessage},
      {"no score server", "", "ann@example.org", {kNoScoreServerMessage}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown.clear();
    auto dialog = Open(c.server);
    Upload(*dialog, c.address);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, c.message.Text);
    EXPECT_EQ(shown[0].Left, c.message.Left);
    EXPECT_EQ(BarColumn(*dialog, 0), 0xE0E0E0u) << "no bar drawn";
  }
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(FileBytes(), before);
}

// Step 1 is drawn over what the bar shows: a second press starts from the
// full bar of the first, not from an empty one.
TEST_F(UploadPage, ASecondPressDrawsStepOneOverTheFullBar) {
  TestServer server;
  auto dialog = Open(server.Address());
  Upload(*dialog, "ann@example.org");
  const int last = 169 - 2 * kProgressRim - 1;
  ASSERT_NE(BarColumn(*dialog, last), 0xE0E0E0u);

  QRgb lastColumnAtStepOne = 0;
  // Fires in the pass of events that shows step 1.
  QTimer::singleShot(0, dialog.get(), [&] { lastColumnAtStepOne = BarColumn(*dialog, last); });
  QTest::mouseClick(dialog->cmdUp, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(lastColumnAtStepOne, BarColumn(*dialog, last));
  EXPECT_NE(lastColumnAtStepOne, 0xE0E0E0u);
}

// A server in the middle of a restart: nothing is marked, and the player
// reads how many scores wait, with the server's wait in words.
TEST_F(UploadPage, AServerAnswering503LeavesTheScoresUnsentAndSaysSo) {
  TestServer server;
  server.AnswerWith([](const TestServer::Request&) { return TestServer::Answer{503, "Retry-After: 90\r\n"}; });
  auto dialog = Open(server.Address());
  Upload(*dialog, "ann@example.org");
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(SentFlags(), (std::vector<int>{kNotSent, kNotSent}));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text,
            "2 scores were not sent; they will go with the next upload. The score server could not take the "
            "upload just now (HTTP 503). It asks to wait 2 minutes before trying again.");
}

// Each failing file says what happened: nothing sent when the table could
// not be read, never "0 scores were not sent".
TEST_F(UploadPage, AnUnreadableTableSaysNothingWasSent) {
  TestServer server;
  // A folder in the table's place cannot be read, even by root.
  std::filesystem::remove(files.List);
  std::filesystem::create_directory(files.List);
  auto dialog = Open(server.Address());
  Upload(*dialog, "ann@example.org");
  ASSERT_EQ(shown.size(), 1u);
  const std::string text = shown[0].Text.toStdString();
  EXPECT_EQ(text.rfind("The high score file " + files.List.string() + ": ", 0), 0u) << text;
  EXPECT_TRUE(shown[0].Text.endsWith(". Nothing was sent.")) << text;
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(std::filesystem::is_directory(files.List));
}

TEST(ProgressBar, StepsFillTheBarFromTheLeft) {
  PictureSurface pic;
  pic.SetBounds(0, 0, 169, 20);
  pic.SetBackColor(0xE0E0E0);
  const struct {
    int step;
    int columns;
  } cases[] = {{1, 8}, {11, 83}, {22, 165}, {30, 165}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    ClearProgressBar(pic);
    DrawGradient(pic, c.step);
    for (int x = 0; x < 165; ++x)
      ASSERT_EQ((pic.Image().pixel(kProgressRim + x, 9) & 0xFFFFFF) != 0xE0E0E0, x < c.columns) << "column " << x;
    EXPECT_EQ(pic.Image().pixel(kProgressRim + 165, 9) & 0xFFFFFF, 0xE0E0E0u) << "nothing drawn past the inside";
  }
}

// On a zoomed screen the surface shows its doubled image: the rim and the
// bar are there too, each pixel a 2 x 2 block of the plain image's colour.
TEST(ProgressBar, AZoomedScreenShowsTheSameBar) {
  PictureSurface pic;
  pic.SetBounds(0, 0, 169, 20);
  pic.SetBackColor(0xE0E0E0);
  pic.KeepDoubled();
  for (int step : {0, 11, 22}) {
    SCOPED_TRACE(step);
    ClearProgressBar(pic);
    if (step > 0) DrawGradient(pic, step);
    const QImage& plain = pic.Image();
    const QImage& doubled = pic.Image2x();
    ASSERT_EQ(doubled.size(), plain.size() * 2);
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x)
        for (int d = 0; d < 4; ++d)
          ASSERT_EQ(doubled.pixel(2 * x + d % 2, 2 * y + d / 2) & 0xFFFFFF, plain.pixel(x, y) & 0xFFFFFF)
              << "pixel " << x << ", " << y;
  }
}

}  // namespace
}  // namespace pomavert::test
