// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/MidiWriter.h"

#include "assets/generator/ByteOrder.h"

#include <algorithm>
#include <cmath>

namespace pomavert::art {

namespace {

// Splits the value into groups of seven bits, lowest first, then writes them highest first, with
// the top bit set on all but the last. 480 becomes 0x83 0x60. Zero still gives one byte, and five
// groups are enough for 32 bits.
void PutVarLength(QByteArray& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count-- > 0) out.append(static_cast<char>(groups[count] | (count > 0 ? 0x80 : 0)));
}

// Data bytes must keep their top bit clear, as a set one marks a status byte.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 127)); }

}  // namespace

void MidiTrack::Tempo(std::uint32_t tick, double beatsPerMinute) {
  // Microseconds per beat, stored in three bytes: 132 beats a minute gives 454545.
  const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / beatsPerMinute));
  events_.push_back({tick, 0, {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(micros >> 16),
                               static_cast<std::uint8_t>(micros >> 8), static_cast<std::uint8_t>(micros)}});
}

void MidiTrack::TimeSignature(std::uint32_t tick, int numerator, int denominator) {
  // The file stores the denominator as a power of two, so 4 becomes 2.
  std::uint8_t power = 0;
  while ((1 << power) < denominator) ++power;
  events_.push_back({tick, 0, {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(numerator), power, 24, 8}});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  events_.push_back({tick, 0, {static_cast<std::uint8_t>(0xC0 | channel), Byte(program)}});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
  events_.push_back({tick, 0, {static_cast<std::uint8_t>(0xB0 | channel), Byte(controller), Byte(value)}});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  events_.push_back({tick, 2, {static_cast<std::uint8_t>(0x90 | channel), Byte(key), Byte(velocity)}});
  // Sorted ahead of a note-on at the same tick, so a repeated key isn't silenced as it starts.
  events_.push_back({tick + length, 1, {static_cast<std::uint8_t>(0x80 | channel), Byte(key), 64}});
}

QByteArray MidiTrack::Encode() const {
  std::vector<Event> sorted = events_;
  // Stable, so events equal in tick and order keep the sequence in which they were added.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  QByteArray body;
  std::uint32_t now = 0;
  for (const Event& e : sorted) {
    // Sorting first keeps this unsigned difference from wrapping.
    PutVarLength(body, e.tick - now);
    now = e.tick;
    body.append(reinterpret_cast<const char*>(e.bytes.data()), static_cast<qsizetype>(e.bytes.size()));
  }
  PutVarLength(body, 0);
  // The length is given because the bytes include a zero.
  body.append("\xFF\x2F\x00", 3);
  QByteArray chunk("MTrk");
  PutBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
  return chunk + body;
}

QByteArray MidiFile(const std::vector<MidiTrack>& tracks) {
  QByteArray out("MThd");
  PutBigEndian(out, 6, 4);
  PutBigEndian(out, 1, 2);
  PutBigEndian(out, static_cast<std::uint16_t>(tracks.size()), 2);
  PutBigEndian(out, kTicksPerBeat, 2);
  for (const MidiTrack& track : tracks) out += track.Encode();
  return out;
}

}  // namespace pomavert::art
