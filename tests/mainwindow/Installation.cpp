// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Installation.h"

#include <fstream>
#include <sstream>

#include "platform/Files.h"
#include "platform/ProgramFolder.h"

namespace pomavert::test {

namespace fs = std::filesystem;

// Fills the folder dir_ has already made. A missing source file throws, so no test runs on a
// partial copy.
TemporaryInstallation::TemporaryInstallation() {
  const fs::path built = POMAVERT_TEST_INSTALL_DIR;
  const fs::path folder = Folder();
  for (const char* part : {"Image", "Sounds"})
    fs::copy(built / part, folder / part, fs::copy_options::recursive);
  for (const char* file : {"help.html", "pomavert.ini"}) fs::copy_file(built / file, folder / file);
  // copy_file does not create folders, so data/ has to exist before the high score file goes in.
  fs::create_directories(folder / "data");
  fs::copy_file(built / "data" / "toplist.txt", folder / "data" / "toplist.txt");
  SetProgramFolder(folder);
}

// dir_ deletes the folder with everything the test wrote there.
TemporaryInstallation::~TemporaryInstallation() = default;

fs::path TemporaryInstallation::Folder() const { return fs::path(dir_.path().toStdString()); }

void TemporaryInstallation::WriteSettings(const std::string& text) const {
  // Replaces any earlier settings; binary mode keeps the line ends exactly as the test gives them.
  std::ofstream(Data("set.ini"), std::ios::binary) << text;
}

// A settings file that does not exist reads as an empty string.
std::string TemporaryInstallation::ReadSettings() const {
  std::ifstream in(Data("set.ini"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void TemporaryInstallation::WriteSavedGame(const SavedGame& game) const {
  // The pomavert:: is needed: inside the class the plain name finds this member, not the function
  // that writes the file.
  pomavert::WriteSavedGame(Data("s.sav"), game);
}

std::optional<SavedGame> TemporaryInstallation::ReadSavedGame() const {
  return pomavert::ReadSavedGame(Data("s.sav"));
}

}  // namespace pomavert::test
