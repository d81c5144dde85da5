// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line answers without a display: help, version, a wrong option
// and a folder that cannot be played from.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "common/Version.h"

namespace pomavert::test {
namespace {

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
    program.kill();
    program.waitForFinished();
    return {-1, {}, "still running after 10 s"};
  }
  const auto first = [](const QByteArray& text) { return QString::fromUtf8(text).section('\n', 0, 0); };
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          first(program.readAllStandardOutput()), first(program.readAllStandardError())};
}

TEST(CommandLine, AnswersWithoutADisplay) {
  QTemporaryDir folder;
  const QString empty = folder.path() + "/empty";
  const QString file = folder.path() + "/file";
  ASSERT_TRUE(QDir().mkpath(empty + "/Image"));
  QFile(file).open(QIODevice::WriteOnly);
  const QString missing = folder.path() + "/missing";
  const QString usage = "Usage: pomavert [--folder DIR]";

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
      {{"board.sav"}, {2, "", "pomavert: unexpected argument board.sav"}},
      {{"--folder"}, {2, "", "pomavert: the option --folder needs a folder"}},
      {{"--folder="}, {2, "", "pomavert: the option --folder needs a folder"}},
      {{"--folder", missing}, {1, "", "pomavert: the folder " + missing + " does not exist"}},
      {{"--folder=" + missing}, {1, "", "pomavert: the folder " + missing + " does not exist"}},
      {{"--folder", file}, {1, "", "pomavert: the folder " + file + " is not a folder"}},
      {{"--folder", empty},
       {1, "", "pomavert: the folder " + empty + " holds no game pictures (Image/mainball1.bmp is missing)"}},
  };
  for (const auto& c : cases) {
    const Answer got = RunProgram(c.args);
    const std::string what = c.args.join(' ').toStdString();
    EXPECT_EQ(got.exitCode, c.expected.exitCode) << what;
    EXPECT_EQ(got.firstOut, c.expected.firstOut) << what;
    EXPECT_EQ(got.firstErr, c.expected.firstErr) << what;
  }
}

}  // namespace
}  // namespace pomavert::test
