// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line answers without a display: help, version, a wrong option
// a folder that cannot be played from and a replay that cannot be watched.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "BoardText.h"
#include "common/Version.h"
#include "game/ReplayFile.h"

namespace pomavert::test {
namespace {

// Runs the installed program as a separate process, with the display variables removed, and
// compares its exit code and output with what is expected. One test goes through the options and
// the folder checks, looking at the first line of each stream. The other builds replay files,
// passes each in three ways and examines the whole error text. The expected codes are 0 for an
// answered request, 2 for a wrong command line and 1 for a folder or replay that cannot be used.
struct Answer {
  int exitCode;
  QString firstOut;  // first line on standard output
  QString firstErr;  // first line on standard error
};

// Runs the program with no display at all: anything that needed one would
// fail with the toolkit's own message instead of the expected line.
Answer RunProgram(const QStringList& args) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QString(POMAVERT_TEST_INSTALL_DIR) + "/pomavert", args);
  if (!program.waitForFinished(10000)) {
    // The second wait lets the killed process finish before its QProcess object is destroyed.
    program.kill();
    program.waitForFinished();
    // No case expects -1, so a hang fails the comparison and the text shows up in the failure
    // message.
    return {-1, {}, "still running after 10 s"};
  }
  const auto first = [](const QByteArray& text) { return QString::fromUtf8(text).section('\n', 0, 0); };
  // After a crash the exit code has no meaning, so it is replaced by -1.
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          first(program.readAllStandardOutput()), first(program.readAllStandardError())};
}

TEST(CommandLine, AnswersWithoutADisplay) {
  QTemporaryDir folder;
  const QString empty = folder.path() + "/empty";
  const QString file = folder.path() + "/file";
  // The folder has an Image folder but no pictures in it, so it gets past the folder checks and
  // fails on the first missing picture.
  ASSERT_TRUE(QDir().mkpath(empty + "/Image"));
  // The temporary QFile closes at the end of the statement, leaving an ordinary file to pass as a
  // folder.
  QFile(file).open(QIODevice::WriteOnly);
  const QString missing = folder.path() + "/missing";
  const QString usage = "Usage: pomavert [--folder DIR] [--replay FILE | FILE]";

  // The order of arguments matters in some cases: help wins over a missing folder named before it,
  // but an unknown option ahead of the help is still reported.
  const struct {
    QStringList args;
    Answer expected;
  } cases[] = {
      {{"--help"}, {0, usage, ""}},
      {{"-h"}, {0, usage, ""}},
      {{"--folder", missing, "--help"}, {0, usage, ""}},
      {{"--version"}, {0, kTitleWithVersion, ""}},
      {{"--frobnicate"}, {2, "", "pomavert: unknown option --frobnicate"}},
      {{"-x", "--help"}, {2, "", "pomavert: unknown option -x"}},
      {{"board.sav", "other.sav"}, {2, "", "pomavert: unexpected argument other.sav"}},
      {{"--replay", "a.pomavert-replay", "b.pomavert-replay"}, {2, "", "pomavert: unexpected argument b.pomavert-replay"}},
      {{"board.sav"}, {1, "", "pomavert: the replay board.sav cannot be watched: No such file or directory"}},
      {{"--folder"}, {2, "", "pomavert: the option --folder needs a folder"}},
      {{"--folder="}, {2, "", "pomavert: the option --folder needs a folder"}},
      {{"--folder", missing}, {1, "", "pomavert: the folder " + missing + " does not exist"}},
      {{"--folder=" + missing}, {1, "", "pomavert: the folder " + missing + " does not exist"}},
      {{"--folder", file}, {1, "", "pomavert: the folder " + file + " is not a folder"}},
      {{"--folder", empty},
       {1, "", "pomavert: the folder " + empty + " holds no game pictures (Image/mainball1.bmp is missing)"}},
      {{"--replay"}, {2, "", "pomavert: the option --replay needs a replay file"}},
      {{"--replay="}, {2, "", "pomavert: the option --replay needs a replay file"}},
  };
  for (const auto& c : cases) {
    const Answer got = RunProgram(c.args);
    const std::string what = c.args.join(' ').toStdString();
    EXPECT_EQ(got.exitCode, c.expected.exitCode) << what;
    EXPECT_EQ(got.firstOut, c.expected.firstOut) << what;
    EXPECT_EQ(got.firstErr, c.expected.firstErr) << what;
  }
}

// A replay that cannot be watched is refused before any window is made, in
// one line naming the file and why; the program ends with 1.
TEST(CommandLine, RefusesAReplayThatCannotBeWatched) {
  QTemporaryDir folder;
  // Returns the full path for use as an argument. The file is closed when the lambda returns, so
  // its bytes are on disk before the program starts.
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile file(folder.path() + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  Replay illegal;
  illegal.level = 1;
  illegal.restoredFrom = SavedGameWithBoard({"1111.....", ".........", ".........", ".........", ".........",
                                             ".........", ".........", ".........", "........2"});
  // The bytes are well formed but the game is not: the ball goes from cell 11 to cell 11. The
  // error calls it move 1 although it is the second event, as reseeding does not count as a move.
  illegal.events = {ReplayEvent::Reseeded(1), ReplayEvent::Moved(11, 11, 10)};
  const Bytes legalBytesIllegalGame = SerializeReplay(illegal);
  Bytes cut = legalBytesIllegalGame;
  // Half of a valid file, so the beginning is right and the rest is missing.
  cut.resize(cut.size() / 2);

  const struct {
    QString file;
    QString why;  // what the line ends with
  } cases[] = {
      {folder.path() + "/missing.pomavert-replay", "No such file or directory"},
      {write("empty.pomavert-replay", {}), ""},
      {write("text.pomavert-replay", "not a replay at all\n"), ""},
      {write("cut.pomavert-replay", QByteArray(reinterpret_cast<const char*>(cut.data()), cut.size())), ""},
      {write("illegal.pomavert-replay",
             QByteArray(reinterpret_cast<const char*>(legalBytesIllegalGame.data()), legalBytesIllegalGame.size())),
       "move 1: the ball is moved onto itself"},
  };
  for (const auto& c : cases) {
    // The option with a space, the option with an equals sign and the bare file name must all give
    // the same answer.
    for (const QStringList& args :
         {QStringList{"--replay", c.file}, QStringList{"--replay=" + c.file}, QStringList{c.file}}) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
      QProcess program;
      program.setProcessEnvironment(env);
      program.start(QString(POMAVERT_TEST_INSTALL_DIR) + "/pomavert", args);
      ASSERT_TRUE(program.waitForFinished(10000)) << c.file.toStdString();
      const QString err = QString::fromUtf8(program.readAllStandardError());
      EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
      // Counting line ends in the whole text catches an extra toolkit or library message, which
      // comparing only the first line would miss.
      EXPECT_EQ(err.count('\n'), 1) << "one line: " << err.toStdString();
      EXPECT_TRUE(err.startsWith("pomavert: the replay " + c.file + " cannot be watched: ")) << err.toStdString();
      // Trimmed first, because the text ends with a line break.
      EXPECT_TRUE(err.trimmed().endsWith(c.why)) << err.toStdString();
      // The reason must not repeat the path that the start of the line already gives.
      EXPECT_EQ(err.count(c.file), 1) << "the file is named once: " << err.toStdString();
      EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
  }
}

}  // namespace
}  // namespace pomavert::test
