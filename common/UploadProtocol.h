// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pomavert {

// What the game sends the score server for one high score: a request to
// kUploadPath whose fields come in the order of UploadField.
inline constexpr std::string_view kUploadPath = "/pomavert/upload.asp";

// The body of an upload may carry the game's replay, under this content
// type, which is also the one the server hands a stored replay back with.
inline constexpr const char* kReplayContentType = "application/vnd.pomavert.replay";
// The largest replay file: far beyond any game that can be played (a full
// game is a few thousand bytes), and small enough that a hostile file costs
// nothing to refuse.
inline constexpr std::size_t kMaxReplayBytes = 64 * 1024;

enum UploadField : std::size_t {
  kLevelField,    // the high score block, a whole number
  kNameField,     // the player's name
  kScoreField,    // the score, a whole number
  kDateField,     // the day played, yyyy-mm-dd
  kTimeField,     // the playing time, as FormatPlayTime writes it
  kAddressField,  // the player's e-mail or web address
  kUploadFieldCount
};

// The name of each field, by UploadField.
inline constexpr std::array<std::string_view, kUploadFieldCount> kUploadFieldNames = {
    "level", "playername", "upscore", "update", "uptime", "address"};

// The longest player name in characters: the high score file keeps no more,
// and the server takes no more.
inline constexpr std::size_t kLongestPlayerName = 20;

// The highest score: the game's score stops there, and the server takes
// nothing above it.
inline constexpr int kHighestScore = 32767;

}  // namespace pomavert
