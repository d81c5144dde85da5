// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay reader and playback: whatever the file holds, it is refused
// with a reason, or read into a replay that writes back to an equal one and
// plays to its end or to a fault without crashing.
#include <algorithm>

#include "fuzz/FuzzFolder.h"
#include "game/Playback.h"
#include "game/ReplayFile.h"
#include "platform/Crc32.h"
#include "platform/LittleEndian.h"

using namespace pomavert;
using fuzzing::Check;

namespace {

void ReadAndPlay(std::span<const std::uint8_t> bytes) {
  ReplayReadFault fault;
  const auto replay = ParseReplay(bytes, &fault);
  if (!replay) {
    // Bytes in hand are always read: a refusal names what is wrong in them.
    Check(fault.kind != ReplayReadFault::Kind::Unreadable, "a refusal says why");
    Check(fault.byte <= bytes.size(), "a refusal points into the bytes");
    return;
  }
  Check(bytes.size() <= kMaxReplayBytes && replay->events.size() <= kMaxReplayEvents, "within the limits");
  const auto again = ParseReplay(SerializeReplay(*replay));
  Check(again && *again == *replay, "a replay read writes back to the same replay");

  const PlaybackResult result = PlayBack(*replay);
  const auto moves = std::count_if(replay->events.begin(), replay->events.end(),
                                   [](const ReplayEvent& e) { return e.kind == ReplayEvent::Kind::Move; });
  Check(result.moves <= moves, "no more moves played than recorded");
  Check(!result.fault || result.fault->event <= replay->events.size(), "a fault points into the replay");
  Check(!result.ended || result.state.GameOver, "an ended replay ends a game that is over");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto parsed = ParseReplay(bytes);
  const auto read = ReadReplayFile(fuzzing::PutInput("game.pomavert-replay", data, size));
  Check(parsed.has_value() == read.has_value(), "the file and its bytes read alike");
  ReadAndPlay(bytes);

  // The same bytes with a checksum that fits, so that changes inside a
  // replay reach the event reader and the playback, not only the checksum.
  if (size >= 4 && size <= kMaxReplayBytes) {
    Bytes sealed(data, data + size);
    WriteU32LE(sealed, size - 4, Crc32(std::span(sealed).first(size - 4)));
    ReadAndPlay(sealed);
  }
  return 0;
}
