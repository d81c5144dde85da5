// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "game/GameState.h"
#include "scores/DataFiles.h"
#include "scores/IniFile.h"

namespace pomavert {

// The player's settings in <folder>/data/set.ini, section "Settings".
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kGameLevelKey = "GameLevel";
inline constexpr std::string_view kBackgroundMusicKey = "BackgroundMusic";
inline constexpr std::string_view kSoundKey = "Sound";
inline constexpr std::string_view kAutoSaveKey = "AutoSave";
inline constexpr std::string_view kZoomKey = "Zoom";
// Whether new games ask the score server to deal them (ranked play).
inline constexpr std::string_view kRankedPlayKey = "RankedPlay";
// The language the player wants instead of the desktop's ("de", "pt_BR");
// no setting of the options panel writes it.
inline constexpr std::string_view kLanguageKey = "Language";

// A CIniFile pointed at SettingsFilePath().
CIniFile SettingsFile();

// "True" or "False" in any letter case, or a number (0 off, any other on);
// nothing for text that is neither.
std::optional<bool> ParseFlag(std::string_view text);
// A number rounded half to even to a whole number that fits 16 bits;
// nothing for text that is not such a number.
std::optional<std::int16_t> ParseWholeNumber(std::string_view text);

struct GameSettings {
  std::int16_t GameLevel = 1;  // always a playable level
  bool BackgroundMusic = false;
  bool Sound = false;
  bool AutoSave = false;
  bool RankedPlay = false;
};

// Reads the five keys. A missing or empty key, a flag that cannot be
// converted, and a level that is not a number or not a playable level read as
// the defaults above (level 1, flags off).
GameSettings ReadGameSettings(const CIniFile& ini);

// Puts the settings into the record: the level of the next game (Level and
// PendingLevel), MusicOn, SoundOn, AutoSaveOn.
void ApplyGameSettings(const GameSettings& settings, BoardAndScore& game, SettingsMirror& mirror);

// Writers for the options panel: the level as decimal text, a flag as
// "True" or "False". Nonzero on success, as CIniFile::SaveSetting.
std::int32_t SaveGameLevel(CIniFile& ini, std::int16_t level);
std::int32_t SaveFlag(CIniFile& ini, std::string_view key, bool on);

// The window zoom the player chose, a whole number from 1; nothing when the
// key is missing or holds anything else, so the game chooses one for the
// screen.
std::optional<int> ReadZoom(const CIniFile& ini);
std::int32_t SaveZoom(CIniFile& ini, int zoom);

// The language named by Language=, trimmed; empty when the key is missing.
std::string ReadLanguage(const CIniFile& ini);

}  // namespace pomavert
