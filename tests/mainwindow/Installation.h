// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <optional>
#include <string>

#include "game/SavedGame.h"

namespace pomavert::test {

// A private copy of the built installation (pictures, sounds, help page,
// installation settings, high score file) in a temporary folder, made the
// program folder. The settings file is left out: each test writes its own.
class TemporaryInstallation {
 public:
  TemporaryInstallation();
  ~TemporaryInstallation();

  std::filesystem::path Folder() const;
  std::filesystem::path Data(const std::string& name) const { return Folder() / "data" / name; }

  void WriteSettings(const std::string& text) const;
  std::string ReadSettings() const;
  void WriteSavedGame(const SavedGame& game) const;
  std::optional<SavedGame> ReadSavedGame() const;

 private:
  QTemporaryDir dir_;
};

}  // namespace pomavert::test
