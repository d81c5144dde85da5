// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game installed with `cmake --install` to a temporary prefix that is
// then made read-only, played under a virtual X server: the player's files go
// to their own data folder and the installation stays as it was.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <map>

#include "RunningGame.h"
#include "game/SavedGame.h"

namespace pomavert::test {
namespace {

namespace fs = std::filesystem;

// Every file of a folder with a digest of its bytes.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    if (!file.open(QIODevice::ReadOnly)) continue;
    files[it.filePath()] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
  }
  return files;
}

void SetWritable(const fs::path& folder, bool writable) {
  const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const auto how = writable ? fs::perm_options::add : fs::perm_options::remove;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) fs::permissions(entry.path(), write, how);
  fs::permissions(folder, write, how);
}

class InstalledGame : public RunningGame {
 protected:
  void SetUp() override {
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(POMAVERT_TEST_CMAKE, {"--install", POMAVERT_TEST_BINARY_DIR, "--prefix", Prefix()});
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
    SetWritable(Prefix().toStdString(), false);
  }
  void TearDown() override { SetWritable(Prefix().toStdString(), true); }

  QString Prefix() const { return prefix_.path() + "/usr"; }
  QString Program() const { return Prefix() + "/games/pomavert"; }

 private:
  QTemporaryDir prefix_;
};

TEST_F(InstalledGame, KeepsThePlayersFilesInTheirOwnFolderAndLeavesTheInstallationAlone) {
  const auto before = Snapshot(Prefix());
  ASSERT_TRUE(before.contains(Prefix() + "/share/games/pomavert/data/toplist.txt"));
  // The player already has settings and a game; the high score file comes
  // from the installation on this first start.
  fs::create_directories(PlayerData());
  QFile settings(QString::fromStdString((PlayerData() / "set.ini").string()));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[Settings]\nAutoSave=True\nSound=False\nBackgroundMusic=False\n");
  settings.close();
  ASSERT_TRUE(WriteSavedGame(PlayerData() / "s.sav", OneBallGame()));

  ASSERT_NO_FATAL_FAILURE(Launch(Program(), {}));
  if (IsSkipped()) return;
  MoveTheBall();
  ASSERT_NO_FATAL_FAILURE(CloseByItsButton());

  ExpectTheMoveSaved(ReadSavedGame(PlayerData() / "s.sav"));
  EXPECT_EQ(fs::file_size(PlayerData() / "toplist.txt"), 48u * 40u);
  EXPECT_EQ(Snapshot(Prefix()), before) << "the installation changed";
}

}  // namespace
}  // namespace pomavert::test
