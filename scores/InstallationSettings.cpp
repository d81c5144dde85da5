// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/InstallationSettings.h"

#include "platform/ProgramFolder.h"
#include "scores/IniFile.h"
#include "scores/UploadAddress.h"

namespace pomavert {

std::filesystem::path InstallationFilePath() { return InstallPath("pomavert.ini"); }

InstallationSettings ReadInstallationSettings(const std::filesystem::path& file) {
  CIniFile ini;
  ini.File = file;
  constexpr std::string_view kSection = "Installation";
  // The values are matched to the struct's fields by position, so this order must follow their
  // declaration. A missing file or key gives an empty string.
  return {ini.GetSetting(kSection, "ScoreServer", ""), ini.GetSetting(kSection, "HomePage", ""),
          ini.GetSetting(kSection, "SupportMail", "")};
}

std::string OnlineTopListAddress(const std::string& scoreServer) {
  const std::string server = CheckedScoreServer(scoreServer);
  // An empty result from the check yields no address at all; otherwise the path is appended
  // directly, bringing its own leading slash.
  return server.empty() ? std::string() : server + "/pomavert/toplist.asp?level=1";
}

}  // namespace pomavert
