// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReplayFile.h"

#include <array>

#include "common/Levels.h"
#include "platform/Crc32.h"
#include "platform/LittleEndian.h"

namespace pomavert {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'P', 'M', 'V', 'R'};
constexpr std::size_t kVersionAt = 4, kLevelAt = 5, kStartAt = 6, kStartedAtAt = 7, kHeaderSize = 15;
constexpr std::size_t kChecksumSize = 4;
constexpr std::uint8_t kNewGame = 0, kRestoredBoard = 1;
// Event tags in the low bits of an event's first number.
constexpr std::uint64_t kMoveTag = 0b01, kMarkTag = 0b11;
constexpr std::uint64_t kEndMark = 0, kResumeMark = 1, kArrivalMark = 2;
// The longest number an event holds: a 32-bit time or seed with its tag bits.
constexpr int kMaxNumberBytes = 6;
// The start of a game lies between 1970 and 2200: the game's clock holds no
// moment outside that.
constexpr std::int64_t kLatestStart = 7258118400;

void PutNumber(Bytes& out, std::uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(v));
}

constexpr bool IsBoardCell(std::uint8_t c) { return OnBoard(CellX(c), CellY(c)); }

// Reads the events between the header and the checksum.
class EventReader {
 public:
  EventReader(std::span<const std::uint8_t> bytes, std::string& reason) : bytes_(bytes), reason_(reason) {}

  bool ReadAll(std::vector<ReplayEvent>& events) {
    while (at_ < bytes_.size()) {
      if (events.size() >= kMaxReplayEvents) return Fail("more than 100000 events");
      ReplayEvent event;
      if (!ReadEvent(event)) return false;
      events.push_back(event);
    }
    return true;
  }

 private:
  bool Fail(const char* why) {
    reason_ = std::string(why) + " (at byte " + std::to_string(kHeaderSize + at_) + ")";
    return false;
  }

  bool Number(std::uint64_t& v) {
    v = 0;
    for (int k = 0; k < kMaxNumberBytes; ++k) {
      if (at_ >= bytes_.size()) return Fail("an event is cut short");
      const std::uint8_t b = bytes_[at_++];
      v |= static_cast<std::uint64_t>(b & 0x7F) << (7 * k);
      if (!(b & 0x80)) return true;
    }
    return Fail("a number is too long");
  }

  bool Time(std::uint64_t delta, std::uint32_t& ms) {
    const std::uint64_t t = std::uint64_t{clock_} + delta;
    if (t > UINT32_MAX) return Fail("the game's clock runs past seven weeks");
    ms = clock_ = static_cast<std::uint32_t>(t);
    return true;
  }

  bool ReadEvent(ReplayEvent& event) {
    std::uint64_t v = 0;
    if (!Number(v)) return false;
    if ((v & 1) == 0) {
      if ((v >> 1) > UINT32_MAX) return Fail("a seed is out of range");
      seed_ += static_cast<std::uint32_t>(v >> 1);  // wraps, as the writer's difference did
      event = ReplayEvent::Reseeded(seed_);
      return true;
    }
    if ((v & 0b11) == kMoveTag) {
      event.kind = ReplayEvent::Kind::Move;
      if (!Time(v >> 2, event.ms)) return false;
      if (at_ + 2 > bytes_.size()) return Fail("a move is cut short");
      event.from = bytes_[at_++];
      event.to = bytes_[at_++];
      if (!IsBoardCell(event.from) || !IsBoardCell(event.to)) return Fail("a move leaves the board");
      return true;
    }
    switch ((v >> 2) & 0b11) {
      case kEndMark: event.kind = ReplayEvent::Kind::End; break;
      case kResumeMark: event.kind = ReplayEvent::Kind::Resume; break;
      case kArrivalMark: event.kind = ReplayEvent::Kind::Arrival; break;
      default: return Fail("an unknown event");
    }
    return Time(v >> 4, event.ms);
  }

  std::span<const std::uint8_t> bytes_;
  std::string& reason_;
  std::size_t at_ = 0;
  std::uint32_t seed_ = 0;
  std::uint32_t clock_ = 0;
};

std::optional<Replay> Refuse(std::string* reason, std::string why) {
  if (reason) *reason = std::move(why);
  return std::nullopt;
}

}  // namespace

std::optional<Replay> ParseReplay(std::span<const std::uint8_t> bytes, std::string* reason) {
  if (bytes.size() > kMaxReplayBytes) return Refuse(reason, "the file is larger than 64 KiB");
  if (bytes.size() < kHeaderSize + kChecksumSize)
    return Refuse(reason, bytes.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), bytes.begin())
                              ? "the file is cut short"
                              : "not a Pomavert replay");
  if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return Refuse(reason, "not a Pomavert replay");
  if (bytes[kVersionAt] != kReplayVersion)
    return Refuse(reason, "a replay of version " + std::to_string(bytes[kVersionAt]) +
                              ", which this version of the game cannot play");
  const std::size_t bodyEnd = bytes.size() - kChecksumSize;
  if (Crc32(bytes.first(bodyEnd)) != ReadU32LE(bytes, bodyEnd))
    return Refuse(reason, "the checksum does not match: the file is damaged or cut short");

  Replay replay;
  replay.level = bytes[kLevelAt];
  if (!IsPlayableLevel(replay.level)) return Refuse(reason, "an unknown level");
  replay.startedAt = static_cast<std::int64_t>(ReadU32LE(bytes, kStartedAtAt) |
                                               std::uint64_t{ReadU32LE(bytes, kStartedAtAt + 4)} << 32);
  if (replay.startedAt < 0 || replay.startedAt > kLatestStart) return Refuse(reason, "an impossible start date");
  std::size_t at = kHeaderSize;
  if (bytes[kStartAt] == kRestoredBoard) {
    if (at + kSavedGameSize > bodyEnd) return Refuse(reason, "the start board is cut short");
    replay.restoredFrom = ParseSavedGame(bytes.subspan(at, kSavedGameSize));
    if (!replay.restoredFrom) return Refuse(reason, "the start board is not a game");
    at += kSavedGameSize;
  } else if (bytes[kStartAt] != kNewGame) {
    return Refuse(reason, "an unknown kind of start");
  }
  std::string why;
  EventReader events(bytes.subspan(at, bodyEnd - at), why);
  if (!events.ReadAll(replay.events)) return Refuse(reason, why);
  return replay;
}

Bytes SerializeReplay(const Replay& replay) {
  Bytes out(kHeaderSize, 0);
  std::copy(kMagic.begin(), kMagic.end(), out.begin());
  out[kVersionAt] = kReplayVersion;
  out[kLevelAt] = static_cast<std::uint8_t>(replay.level);
  out[kStartAt] = replay.restoredFrom ? kRestoredBoard : kNewGame;
  const auto started = static_cast<std::uint64_t>(replay.startedAt);
  WriteU32LE(out, kStartedAtAt, static_cast<std::uint32_t>(started));
  WriteU32LE(out, kStartedAtAt + 4, static_cast<std::uint32_t>(started >> 32));
  if (replay.restoredFrom) {
    const Bytes board = SerializeSavedGame(*replay.restoredFrom);
    out.insert(out.end(), board.begin(), board.end());
  }
  std::uint32_t seed = 0, clock = 0;
  auto elapsed = [&clock](std::uint32_t ms) -> std::uint64_t {
    const std::uint32_t delta = ms > clock ? ms - clock : 0;
    clock += delta;
    return delta;
  };
  for (const ReplayEvent& e : replay.events) {
    switch (e.kind) {
      case ReplayEvent::Kind::Reseed:
        // The difference from the seed before: seeds read from the clock a
        // moment apart differ by little, and little numbers take one byte.
        PutNumber(out, std::uint64_t{static_cast<std::uint32_t>(e.seed - seed)} << 1);
        seed = e.seed;
        break;
      case ReplayEvent::Kind::Move:
        PutNumber(out, elapsed(e.ms) << 2 | kMoveTag);
        out.push_back(e.from);
        out.push_back(e.to);
        break;
      case ReplayEvent::Kind::End: PutNumber(out, (elapsed(e.ms) << 2 | kEndMark) << 2 | kMarkTag); break;
      case ReplayEvent::Kind::Resume: PutNumber(out, (elapsed(e.ms) << 2 | kResumeMark) << 2 | kMarkTag); break;
      case ReplayEvent::Kind::Arrival: PutNumber(out, (elapsed(e.ms) << 2 | kArrivalMark) << 2 | kMarkTag); break;
    }
  }
  const std::uint32_t crc = Crc32(out);
  out.resize(out.size() + kChecksumSize);
  WriteU32LE(out, out.size() - kChecksumSize, crc);
  return out;
}

std::optional<Replay> ReadReplayFile(const std::filesystem::path& path, std::string* reason) {
  std::error_code error;
  // One byte over the limit, so that a larger file is seen and refused.
  const auto bytes = ReadFileUpTo(path, kMaxReplayBytes + 1, &error);
  if (!bytes) return Refuse(reason, FileAndReason(path, error));
  return ParseReplay(*bytes, reason);
}

bool WriteReplayFile(const std::filesystem::path& path, const Replay& replay, std::error_code* error) {
  return WriteFileAtomically(path, SerializeReplay(replay), error);
}

}  // namespace pomavert
