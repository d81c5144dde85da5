// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file reader and writer: any file reads as valid settings, and
// a write changes the one key it writes and no other key of the section.
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzFolder.h"
#include "scores/Settings.h"

using namespace pomavert;
using fuzzing::Check;

namespace {

bool IsGameLevelKey(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name == "gamelevel";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CIniFile ini;
  ini.File = fuzzing::PutInput("set.ini", data, size);
  const GameSettings settings = ReadGameSettings(ini);
  Check(settings.GameLevel >= 1 && settings.GameLevel <= 5, "the level is always 1..5");

  std::vector<std::string> keys;
  const int count = ini.GetSection(kSettingsSection, keys);
  Check(count >= 0 && keys.size() == static_cast<std::size_t>(count) + 1, "keys in elements 1..count");
  std::vector<std::pair<std::string, std::string>> others;
  for (int i = 1; i <= count; ++i)
    if (!IsGameLevelKey(keys[i])) others.emplace_back(keys[i], ini.GetSetting(kSettingsSection, keys[i], "?"));

  if (SaveGameLevel(ini, 3) == 0) return 0;  // a file it must not write over
  Check(ini.GetSetting(kSettingsSection, kGameLevelKey, "?") == "3", "the written level reads back");
  Check(ReadGameSettings(ini).GameLevel == 3, "the written level plays");
  for (const auto& [key, value] : others)
    Check(ini.GetSetting(kSettingsSection, key, "?") == value, "the other keys keep their values");
  return 0;
}
