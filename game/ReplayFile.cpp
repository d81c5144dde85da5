// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReplayFile.h"

#include <algorithm>
#include <array>

#include "common/Levels.h"
#include "platform/Crc32.h"
#include "platform/LittleEndian.h"

namespace pomavert {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'P', 'M', 'V', 'R'};
// The start time takes eight bytes, 7 to 14, so the header ends at 15. A dealt game's id or a
// restored board may follow, then the events, then the checksum in the last four bytes.
constexpr std::size_t kVersionAt = 4, kLevelAt = 5, kStartAt = 6, kStartedAtAt = 7, kHeaderSize = 15;
constexpr std::size_t kChecksumSize = 4;
constexpr std::uint8_t kNewGame = 0, kRestoredBoard = 1, kDealtGame = 2;
// Event tags in the low bits of an event's first number.
constexpr std::uint64_t kMoveTag = 0b01, kMarkTag = 0b11;
// A mark sits in the two bits above its tag, which leaves the elapsed time to begin at bit 4.
constexpr std::uint64_t kEndMark = 0, kResumeMark = 1, kArrivalMark = 2;
// The longest number an event holds: a 32-bit time or seed with its tag bits.
constexpr int kMaxNumberBytes = 6;
// The start of a game lies between 1970 and 2200: the game's clock holds no
// moment outside that.
constexpr std::int64_t kLatestStart = 7258118400;

// Writes seven bits per byte, lowest first, with the top bit set on each byte that has a
// successor. 300 becomes 0xAC 0x02, and 0 still takes one byte.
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
  using Kind = ReplayReadFault::Kind;
  EventReader(std::span<const std::uint8_t> bytes, ReplayReadFault& fault) : bytes_(bytes), fault_(fault) {}

  bool ReadAll(std::vector<ReplayEvent>& events) {
    while (at_ < bytes_.size()) {
      // Tested only while bytes remain, so a replay of exactly kMaxReplayEvents events is
      // accepted.
      if (events.size() >= kMaxReplayEvents) return Fail(Kind::TooManyEvents);
      ReplayEvent event;
      if (!ReadEvent(event)) return false;
      events.push_back(event);
    }
    return true;
  }

 private:
  bool Fail(Kind kind) {
    // at_ is where reading stopped, which can lie past the first byte of the refused event. It
    // counts from the start of the event bytes; ParseReplay adds their offset in the file.
    fault_ = {kind, at_, 0, {}};
    return false;
  }

  bool Number(std::uint64_t& v) {
    v = 0;
    // Six bytes carry 42 bits, enough for the widest number: a 32-bit time above four tag and mark
    // bits. A sixth byte that still announces another is refused.
    for (int k = 0; k < kMaxNumberBytes; ++k) {
      if (at_ >= bytes_.size()) return Fail(Kind::EventCutShort);
      const std::uint8_t b = bytes_[at_++];
      v |= static_cast<std::uint64_t>(b & 0x7F) << (7 * k);
      if (!(b & 0x80)) return true;
    }
    return Fail(Kind::NumberTooLong);
  }

  bool Time(std::uint64_t delta, std::uint32_t& ms) {
    // The sum is made in 64 bits so that an overrun shows up instead of wrapping. As the stored
    // differences are unsigned, event times cannot run backwards.
    const std::uint64_t t = std::uint64_t{clock_} + delta;
    if (t > UINT32_MAX) return Fail(Kind::ClockOverrun);
    ms = clock_ = static_cast<std::uint32_t>(t);
    return true;
  }

  bool ReadEvent(ReplayEvent& event) {
    std::uint64_t v = 0;
    if (!Number(v)) return false;
    // A clear lowest bit means a seed, with the 32-bit difference above it. Moves and marks both
    // have that bit set and are told apart by the next one.
    if ((v & 1) == 0) {
      if ((v >> 1) > UINT32_MAX) return Fail(Kind::SeedOutOfRange);
      seed_ += static_cast<std::uint32_t>(v >> 1);  // wraps, as the writer's difference did
      event = ReplayEvent::Reseeded(seed_);
      return true;
    }
    // The elapsed time starts at bit 2: a move 1000 ms after the last timed event is stored as
    // 1000 << 2 | 1 = 4001, followed by its two cells.
    if ((v & 0b11) == kMoveTag) {
      event.kind = ReplayEvent::Kind::Move;
      if (!Time(v >> 2, event.ms)) return false;
      if (at_ + 2 > bytes_.size()) return Fail(Kind::MoveCutShort);
      event.from = bytes_[at_++];
      event.to = bytes_[at_++];
      if (!IsBoardCell(event.from) || !IsBoardCell(event.to)) return Fail(Kind::MoveOffTheBoard);
      return true;
    }
    // An arrival after 5 ms is stored as 91: the low bits 11 say mark, the next two give 2 for
    // arrival, and 91 >> 4 gives back 5. Mark 3 is unassigned and refused.
    switch ((v >> 2) & 0b11) {
      case kEndMark: event.kind = ReplayEvent::Kind::End; break;
      case kResumeMark: event.kind = ReplayEvent::Kind::Resume; break;
      case kArrivalMark: event.kind = ReplayEvent::Kind::Arrival; break;
      default: return Fail(Kind::UnknownEvent);
    }
    return Time(v >> 4, event.ms);
  }

  std::span<const std::uint8_t> bytes_;
  ReplayReadFault& fault_;
  std::size_t at_ = 0;
  std::uint32_t seed_ = 0;
  std::uint32_t clock_ = 0;
};

std::optional<Replay> Refuse(ReplayReadFault* fault, ReplayReadFault::Kind kind) {
  if (fault) *fault = {kind, 0, 0, {}};
  return std::nullopt;
}

}  // namespace

std::optional<Replay> ParseReplay(std::span<const std::uint8_t> bytes, ReplayReadFault* fault) {
  using Kind = ReplayReadFault::Kind;
  // The size is compared first, so a file shorter than the magic is not read past its end.
  const bool magic = bytes.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), bytes.begin());
  if (bytes.size() > kMaxReplayBytes) return Refuse(fault, Kind::TooLarge);
  if (!magic) return Refuse(fault, Kind::NotAReplay);
  // From here on the fixed header fields can be read without further checks, and bodyEnd cannot
  // fall inside the header.
  if (bytes.size() < kHeaderSize + kChecksumSize) return Refuse(fault, Kind::HeaderCutShort);
  const std::uint8_t version = bytes[kVersionAt];
  // Checked before the checksum, so that a file of another version is reported as such and not as
  // damaged.
  if (version != kReplayVersion && version != kDealtReplayVersion) {
    if (fault) *fault = {Kind::OtherVersion, 0, version, {}};
    return std::nullopt;
  }
  const std::size_t bodyEnd = bytes.size() - kChecksumSize;
  // The checksum covers every byte before it, header included.
  if (Crc32(bytes.first(bodyEnd)) != ReadU32LE(bytes, bodyEnd)) return Refuse(fault, Kind::Damaged);

  Replay replay;
  replay.level = bytes[kLevelAt];
  if (!IsPlayableLevel(replay.level)) return Refuse(fault, Kind::UnknownLevel);
  replay.startedAt = static_cast<std::int64_t>(ReadU32LE(bytes, kStartedAtAt) |
                                               std::uint64_t{ReadU32LE(bytes, kStartedAtAt + 4)} << 32);
  // A stored value with its top bit set turns negative in the cast and is refused here.
  if (replay.startedAt < 0 || replay.startedAt > kLatestStart) return Refuse(fault, Kind::ImpossibleStart);
  std::size_t at = kHeaderSize;
  // Version 2 holds dealt games only; version 1 the other two starts.
  const std::uint8_t start = bytes[kStartAt];
  // Refuses a mismatch either way: a dealt start in version 1, or another start in version 2. An
  // unknown start in version 1 passes this line and is caught by the last branch below.
  if ((start == kDealtGame) != (version == kDealtReplayVersion)) return Refuse(fault, Kind::UnknownStart);
  if (start == kDealtGame) {
    DealtGameId id{};
    // Measured against bodyEnd, so the id cannot reach into the checksum.
    if (at + id.size() > bodyEnd) return Refuse(fault, Kind::GameIdCutShort);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), id.size(), id.begin());
    replay.dealtGame = id;
    at += id.size();
  } else if (start == kRestoredBoard) {
    if (at + kSavedGameSize > bodyEnd) return Refuse(fault, Kind::StartBoardCutShort);
    replay.restoredFrom = ParseSavedGame(bytes.subspan(at, kSavedGameSize));
    if (!replay.restoredFrom) return Refuse(fault, Kind::StartBoardNotAGame);
    at += kSavedGameSize;
  } else if (start != kNewGame) {
    return Refuse(fault, Kind::UnknownStart);
  }
  // The reader needs a fault to write to even when the caller passed null.
  ReplayReadFault refused;
  EventReader events(bytes.subspan(at, bodyEnd - at), refused);
  if (!events.ReadAll(replay.events)) {
    refused.byte += at;  // the reader counts from the first event
    if (fault) *fault = refused;
    return std::nullopt;
  }
  return replay;
}

Bytes SerializeReplay(const Replay& replay) {
  Bytes out(kHeaderSize, 0);
  std::copy(kMagic.begin(), kMagic.end(), out.begin());
  // A dealt game is a new game: a restored board is never dealt.
  const bool dealt = replay.dealtGame && !replay.restoredFrom;
  out[kVersionAt] = dealt ? kDealtReplayVersion : kReplayVersion;
  out[kLevelAt] = static_cast<std::uint8_t>(replay.level);
  out[kStartAt] = dealt ? kDealtGame : replay.restoredFrom ? kRestoredBoard : kNewGame;
  const auto started = static_cast<std::uint64_t>(replay.startedAt);
  WriteU32LE(out, kStartedAtAt, static_cast<std::uint32_t>(started));
  WriteU32LE(out, kStartedAtAt + 4, static_cast<std::uint32_t>(started >> 32));
  if (dealt)
    for (const std::uint8_t byte : *replay.dealtGame) out.push_back(byte);
  if (replay.restoredFrom) {
    const Bytes board = SerializeSavedGame(*replay.restoredFrom);
    out.insert(out.end(), board.begin(), board.end());
  }
  // These start at 0 like the reader's seed_ and clock_, and both sides must advance alike. The
  // first seed is thus stored whole.
  std::uint32_t seed = 0, clock = 0;
  auto elapsed = [&clock](std::uint32_t ms) -> std::uint64_t {
    // A time earlier than the clock is written as no time passed: events at 500 and then 480 are
    // both read back as 500.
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
        // Falling seeds survive through wrapping: 5 after 10 is stored as the difference
        // 4294967291, and the reader's 32-bit addition comes back to 5.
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
  // Computed before the buffer grows, so that it covers exactly the bytes ParseReplay checks.
  const std::uint32_t crc = Crc32(out);
  out.resize(out.size() + kChecksumSize);
  WriteU32LE(out, out.size() - kChecksumSize, crc);
  return out;
}

std::optional<Replay> ReadReplayFile(const std::filesystem::path& path, ReplayReadFault* fault) {
  std::error_code error;
  // One byte over the limit, so that a larger file is seen and refused.
  const auto bytes = ReadFileUpTo(path, kMaxReplayBytes + 1, &error);
  if (!bytes) {
    if (fault) *fault = {ReplayReadFault::Kind::Unreadable, 0, 0, error};
    return std::nullopt;
  }
  return ParseReplay(*bytes, fault);
}

bool WriteReplayFile(const std::filesystem::path& path, const Replay& replay, std::error_code* error) {
  return WriteFileAtomically(path, SerializeReplay(replay), error);
}

}  // namespace pomavert
