// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/Settings.h"

#include <charconv>
#include <cmath>

#include "platform/ProgramFolder.h"
#include "platform/Rounding.h"
#include "platform/Text.h"

namespace pomavert {
namespace {

// A decimal number such as "3", "-2.5", "+4", "1e1"; nothing for other text.
std::optional<double> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  // std::from_chars takes a leading minus but no plus, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12abc" is no number. from_chars also reads "inf" and
  // "nan", which the last test refuses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

bool ReadFlag(const CIniFile& ini, std::string_view key, bool fallback) {
  // Text that ParseFlag cannot read, such as "maybe", leaves the fallback in force.
  return ParseFlag(ini.GetSetting(kSettingsSection, key, fallback)).value_or(fallback);
}

}  // namespace

CIniFile SettingsFile() {
  CIniFile ini;
  ini.File = SettingsFilePath();
  return ini;
}

std::optional<bool> ParseFlag(std::string_view text) {
  text = TrimBlanks(text);
  if (EqualsIgnoringCase(text, "True")) return true;
  if (EqualsIgnoringCase(text, "False")) return false;
  // Any number but zero means on: "-1" and "0.5" give true, "0" gives false.
  if (const auto number = ParseNumber(text)) return *number != 0.0;
  return std::nullopt;
}

std::optional<std::int16_t> ParseWholeNumber(std::string_view text) {
  const auto number = ParseNumber(text);
  // The coarse bound comes before rounding, so a value like 1e300 never reaches the conversion to
  // an integer.
  if (!number || std::fabs(*number) > 1e6) return std::nullopt;
  const long long whole = RoundHalfEven(*number);
  // The exact range is checked after rounding, as rounding can leave it: 32767.6 becomes 32768,
  // which does not fit.
  if (whole < INT16_MIN || whole > INT16_MAX) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

GameSettings ReadGameSettings(const CIniFile& ini) {
  const GameSettings defaults;
  GameSettings settings;
  const auto level = ParseWholeNumber(ini.GetSetting(kSettingsSection, kGameLevelKey, 1));
  // A level that is readable but not playable is replaced by the default, not moved to the nearest
  // playable one.
  settings.GameLevel = level && IsPlayableLevel(*level) ? *level : defaults.GameLevel;
  settings.BackgroundMusic = ReadFlag(ini, kBackgroundMusicKey, defaults.BackgroundMusic);
  settings.Sound = ReadFlag(ini, kSoundKey, defaults.Sound);
  settings.AutoSave = ReadFlag(ini, kAutoSaveKey, defaults.AutoSave);
  settings.RankedPlay = ReadFlag(ini, kRankedPlayKey, defaults.RankedPlay);
  return settings;
}

void ApplyGameSettings(const GameSettings& settings, BoardAndScore& game, SettingsMirror& mirror) {
  // The level goes to both the game and the mirror, so the two agree after this call.
  game.Level = settings.GameLevel;
  mirror.PendingLevel = settings.GameLevel;
  mirror.MusicOn = settings.BackgroundMusic;
  mirror.SoundOn = settings.Sound;
  mirror.AutoSaveOn = settings.AutoSave;
}

std::int32_t SaveGameLevel(CIniFile& ini, std::int16_t level) {
  return ini.SaveSetting(kSettingsSection, kGameLevelKey, std::to_string(level));
}

std::int32_t SaveFlag(CIniFile& ini, std::string_view key, bool on) {
  // These are the words ParseFlag reads back.
  return ini.SaveSetting(kSettingsSection, key, on ? "True" : "False");
}

std::optional<int> ReadZoom(const CIniFile& ini) {
  const auto zoom = ParseWholeNumber(ini.GetSetting(kSettingsSection, kZoomKey, ""));
  // Zero and negative values count as no zoom, and so does "0.4", which rounds to 0. Callers must
  // handle the empty result; no default is chosen here.
  if (!zoom || *zoom < 1) return std::nullopt;
  return *zoom;
}

std::string ReadLanguage(const CIniFile& ini) {
  return std::string(TrimBlanks(ini.GetSetting(kSettingsSection, kLanguageKey, "")));
}

std::int32_t SaveZoom(CIniFile& ini, int zoom) {
  return ini.SaveSetting(kSettingsSection, kZoomKey, std::to_string(zoom));
}

}  // namespace pomavert
