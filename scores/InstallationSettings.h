// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

#include "common/Translatable.h"

namespace pomavert {

// Settings of the installation, in <folder>/pomavert.ini, section
// "Installation". Every value may be empty.
struct InstallationSettings {
  std::string ScoreServer;  // for example "http://127.0.0.1:8080"
  std::string HomePage;
  std::string SupportMail;
};

// <folder>/pomavert.ini of the current program folder.
std::filesystem::path InstallationFilePath();

InstallationSettings ReadInstallationSettings(const std::filesystem::path& file);
inline InstallationSettings ReadInstallationSettings() {
  return ReadInstallationSettings(InstallationFilePath());
}

// What the player is told when the installation names no score server.
inline constexpr const char* kNoScoreServerMessage =
    QT_TRANSLATE_NOOP("Upload", "No score server is set for this installation (ScoreServer in pomavert.ini).");

// The page of the score server that lists the online high scores (level 1);
// empty when no server is set.
std::string OnlineTopListAddress(const std::string& scoreServer);

}  // namespace pomavert
