// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/MidiLength.h"

#include <algorithm>
#include <map>

#include "platform/Files.h"

namespace pomavert {

namespace {

// The pieces of the game are a few kilobytes; a longer file is not read.
constexpr std::size_t kLargestMidiFile = 16 << 20;

// A reader that never runs past its end: reads there give 0 and set failed.
struct Reader {
  std::span<const std::uint8_t> data;
  size_t at;
  size_t end;
  bool failed = false;

  bool AtEnd() const { return at >= end; }
  std::uint8_t Byte() {
    if (at >= end) {
      failed = true;
      return 0;
    }
    return data[at++];
  }
  std::uint32_t Number(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | Byte();
    return value;
  }
  std::uint32_t VariableLength() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t b = Byte();
      value = (value << 7) | (b & 0x7F);
      if (!(b & 0x80)) return value;
    }
    return value;
  }
  void Skip(std::uint32_t count) {
    if (count > end - std::min(at, end)) failed = true;
    at = std::min(end, at + count);
  }
};

// Walks one track: the tick of its end, and its tempo changes into the map.
std::uint64_t ReadTrack(Reader track, std::map<std::uint64_t, std::uint32_t>& tempos) {
  std::uint64_t tick = 0;
  std::uint8_t status = 0;
  while (!track.AtEnd() && !track.failed) {
    tick += track.VariableLength();
    std::uint8_t first = track.Byte();
    if (first == 0xFF) {
      const std::uint8_t type = track.Byte();
      const std::uint32_t length = track.VariableLength();
      if (type == 0x51 && length == 3) {
        tempos[tick] = track.Number(3);
      } else {
        track.Skip(length);
      }
      if (type == 0x2F) break;
      continue;
    }
    if (first == 0xF0 || first == 0xF7) {
      track.Skip(track.VariableLength());
      continue;
    }
    if (first & 0x80) {
      status = first;
      first = track.Byte();
    }
    // Program change and channel pressure carry one data byte, the rest two.
    const std::uint8_t kind = status & 0xF0;
    if (kind != 0xC0 && kind != 0xD0) track.Byte();
  }
  return tick;
}

}  // namespace

double MidiDuration(const std::string& path) {
  const auto data = ReadFileUpTo(path, kLargestMidiFile);
  return data ? MidiDuration(*data) : 0;
}

double MidiDuration(std::span<const std::uint8_t> data) {
  Reader file{data, 0, data.size()};
  if (file.Number(4) != 0x4D546864) return 0;  // "MThd"
  const std::uint32_t headerLength = file.Number(4);
  file.Number(2);  // format
  const std::uint32_t tracks = file.Number(2);
  const std::uint32_t division = file.Number(2);
  file.Skip(headerLength - 6);
  if (file.failed || division == 0) return 0;

  std::map<std::uint64_t, std::uint32_t> tempos;
  std::uint64_t lastTick = 0;
  for (std::uint32_t t = 0; t < tracks && !file.failed; ++t) {
    const std::uint32_t id = file.Number(4);
    const std::uint32_t length = file.Number(4);
    if (file.failed) break;
    const size_t trackEnd = std::min(data.size(), file.at + length);
    if (id == 0x4D54726B) lastTick = std::max(lastTick, ReadTrack(Reader{data, file.at, trackEnd}, tempos));
    file.Skip(length);
  }

  if (division & 0x8000) {
    // Time code: frames per second times ticks per frame.
    const int framesPerSecond = 256 - static_cast<int>((division >> 8) & 0xFF);
    const int ticksPerFrame = static_cast<int>(division & 0xFF);
    if (framesPerSecond <= 0 || ticksPerFrame <= 0) return 0;
    return static_cast<double>(lastTick) / (framesPerSecond * ticksPerFrame);
  }
  double seconds = 0;
  std::uint64_t tick = 0;
  std::uint32_t tempo = 500000;  // microseconds per quarter note
  for (const auto& [at, value] : tempos) {
    if (at >= lastTick) break;
    seconds += static_cast<double>(at - tick) * tempo / (1e6 * division);
    tick = at;
    tempo = value;
  }
  seconds += static_cast<double>(lastTick - tick) * tempo / (1e6 * division);
  return seconds;
}

}  // namespace pomavert
