// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/TopRecord.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/LittleEndian.h"
#include "platform/Rounding.h"
#include "scores/PlayerName.h"
#include "scores/TrimTrailing.h"

namespace pomavert {
namespace {

// Byte offsets of the fields in a record.
constexpr std::size_t kQuotientAt = 0;
constexpr std::size_t kDivisorAt = 2;
constexpr std::size_t kNameAt = 4;
constexpr std::size_t kRemainderAt = 24;
// The fields follow each other without padding, so this double starts at an offset that is not a
// multiple of 8. That is why fields are copied by byte offset and no struct is laid over the
// bytes.
constexpr std::size_t kDateAt = 26;
constexpr std::size_t kSecondsAt = 34;
constexpr std::size_t kSentAt = 38;

// The name as its 20 stored bytes.
std::string StoredName(std::string_view utf8) {
  std::string bytes = Utf8ToCp1252(ClosestCp1252Spelling(utf8));
  bytes.resize(kEntryNameLength, ' ');
  return bytes;
}

double TodayAsOleDate() { return std::floor(ToOleDate(Now())); }

// The divisor must not be zero; DrawScoreDivisor supplies it. Score 1234 with divisor 100 gives
// quotient 12 + 37 = 49 and remainder -34 - 11 = -45. DecodeScore turns that back: (49 - 37) * 100
// + 45 - 11 = 1234.
void Scramble(TopRecord& record, std::int16_t score, std::int16_t divisor) {
  record.ScoreDivisor = divisor;
  record.ScoreQuotient = static_cast<std::int16_t>(score / divisor + QuotientBias);
  record.ScoreRemainder = static_cast<std::int16_t>(-(score % divisor) - RemainderBias);
}

}  // namespace

TopRecordBytes EncodeTopRecord(const TopRecord& record) {
  TopRecordBytes bytes{};
  WriteI16LE(bytes, kQuotientAt, record.ScoreQuotient);
  WriteI16LE(bytes, kDivisorAt, record.ScoreDivisor);
  // StoredName returns exactly kEntryNameLength bytes, so the copy ends where the remainder
  // begins.
  const std::string name = StoredName(record.EntryName);
  std::copy(name.begin(), name.end(), bytes.begin() + kNameAt);
  WriteI16LE(bytes, kRemainderAt, record.ScoreRemainder);
  WriteDoubleLE(bytes, kDateAt, record.EntryDate);
  WriteI32LE(bytes, kSecondsAt, record.PlaySeconds);
  WriteI16LE(bytes, kSentAt, record.Sent);
  return bytes;
}

// EntryName keeps its padding blanks, and FullName stays empty until the names file is consulted.
TopRecord DecodeTopRecord(std::span<const std::uint8_t, kTopRecordSize> bytes) {
  TopRecord record;
  record.ScoreQuotient = ReadI16LE(bytes, kQuotientAt);
  record.ScoreDivisor = ReadI16LE(bytes, kDivisorAt);
  const auto* name = reinterpret_cast<const char*>(bytes.data() + kNameAt);
  record.EntryName = Cp1252ToUtf8(std::string_view(name, kEntryNameLength));
  record.ScoreRemainder = ReadI16LE(bytes, kRemainderAt);
  record.EntryDate = ReadDoubleLE(bytes, kDateAt);
  record.PlaySeconds = ReadI32LE(bytes, kSecondsAt);
  record.Sent = ReadI16LE(bytes, kSentAt);
  return record;
}

std::int16_t DecodeScore(const TopRecord& record) {
  // Worked out wide: a damaged record would overflow 16 bits.
  const std::int32_t score = (std::int32_t{record.ScoreQuotient} - QuotientBias) * record.ScoreDivisor -
                             record.ScoreRemainder - RemainderBias;
  // A record of zeros works out to -37 * 0 - 0 - 11 = -11 and so counts as 0.
  return score >= 0 && score <= kHighestScore ? static_cast<std::int16_t>(score) : 0;
}

// Goes to the stored bytes and back, so the result equals what a later read of the file will give.
std::string FitEntryName(std::string_view name) { return Cp1252ToUtf8(StoredName(name)); }

std::int16_t DrawScoreDivisor(RandomSource& random) {
  // A random number of 0.5 gives 0.5 * 150 + 50 = 125.
  return static_cast<std::int16_t>(RoundHalfEven(random.Next() * 150.0 + 50.0));
}

namespace {

TopRecord BuildRecord(std::string_view name, std::int16_t score, std::int32_t seconds,
                      std::int16_t sent, RandomSource& random) {
  TopRecord record;
  Scramble(record, score, DrawScoreDivisor(random));
  const QString typed = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  const std::string kept = FirstCharacters(typed, kNameCharacters).toStdString();
  record.EntryName = FitEntryName(kept);
  // Both sides are trimmed because EntryName is padded: "Ann" is stored with 17 blanks and would
  // otherwise always seem to differ. FullName is set only when the stored spelling lost something.
  if (TrimTrailing(record.EntryName) != TrimTrailing(kept)) record.FullName = kept;
  record.EntryDate = TodayAsOleDate();
  record.PlaySeconds = seconds;
  record.Sent = sent;
  return record;
}

}  // namespace

TopRecord MakeTopRecord(std::string_view name, std::int16_t score, std::int32_t seconds,
                        RandomSource& random) {
  random.Reseed();
  return BuildRecord(name, score, seconds, kNotSent, random);
}

// Callers that start a run of reset entries reseed once themselves; the entries then take
// successive numbers from the same source.
TopRecord MakeResetEntry(RandomSource& random) {
  return BuildRecord(kResetEntryName, kResetEntryScore, kResetEntrySeconds, kSent, random);
}

}  // namespace pomavert
