// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/PlayTime.h"
#include "common/UploadProtocol.h"
#include "platform/Random.h"

namespace pomavert {

// A record never holds its score in plain: with a divisor d drawn per record,
// ScoreQuotient = score \ d + QuotientBias and
// ScoreRemainder = -(score mod d) - RemainderBias.
// Every reader and writer of the high score file shares these two numbers.
inline constexpr std::int16_t QuotientBias = 37;
inline constexpr std::int16_t RemainderBias = 11;

inline constexpr std::size_t kTopRecordSize = 40;
// The file keeps the longest name the score server takes; the 40 bytes of a
// record are laid out for 20.
inline constexpr std::size_t kEntryNameLength = kLongestPlayerName;
inline constexpr std::int16_t kNotSent = 0;
inline constexpr std::int16_t kSent = -1;

using TopRecordBytes = std::array<std::uint8_t, kTopRecordSize>;

// One high score entry, the fields in the order of the file.
struct TopRecord {
  std::int16_t ScoreQuotient = 0;
  std::int16_t ScoreDivisor = 0;
  std::string EntryName;  // UTF-8; the 20 stored characters, blank padded
  std::int16_t ScoreRemainder = 0;
  double EntryDate = 0.0;  // OLE day count, a whole day
  std::int32_t PlaySeconds = 0;
  std::int16_t Sent = kNotSent;
  // Not in the record's 40 bytes: the name as the player typed it, kept in
  // the names file beside the table when the stored name spells it only
  // closely ("Lukasz" for "Łukasz"); empty when the stored name says it all.
  std::string FullName;
};

// The name as the player typed it when it is known, else the stored one.
inline const std::string& ShownName(const TopRecord& record) {
  return record.FullName.empty() ? record.EntryName : record.FullName;
}

// The 40 bytes of a record: little-endian numbers, the name in Windows-1252
// cut or blank padded to 20 bytes. Reading and writing back an untouched
// record gives the same bytes.
TopRecordBytes EncodeTopRecord(const TopRecord& record);
TopRecord DecodeTopRecord(std::span<const std::uint8_t, kTopRecordSize> bytes);

// The score a record holds. A damaged record whose fields give a score
// outside 0..32767 counts as 0.
std::int16_t DecodeScore(const TopRecord& record);

// A name as the file keeps it: its closest Windows-1252 spelling, cut or
// blank padded to 20 characters.
std::string FitEntryName(std::string_view name);

// A divisor 50..200 from the next random number (no reseed).
std::int16_t DrawScoreDivisor(RandomSource& random);

// A new unsent entry dated today, the name cut to 20 characters as a person
// counts them. Reseeds the random source, then draws the divisor.
TopRecord MakeTopRecord(std::string_view name, std::int16_t score, std::int32_t seconds,
                        RandomSource& random);

// The entry that fills a cleared table: the placeholder name, score 10,
// 900 seconds, dated today, marked sent so it is never uploaded. Draws its
// own divisor without reseeding.
inline constexpr std::string_view kResetEntryName = "Pomavert";
inline constexpr std::int16_t kResetEntryScore = 10;
inline constexpr std::int32_t kResetEntrySeconds = 900;
TopRecord MakeResetEntry(RandomSource& random);

}  // namespace pomavert
