// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace pomavert::art {

constexpr int kTicksPerBeat = 480;

// One track of a Standard MIDI File, built from absolute times.
class MidiTrack {
 public:
  void Tempo(std::uint32_t tick, double beatsPerMinute);
  void TimeSignature(std::uint32_t tick, int numerator, int denominator);
  void Program(std::uint32_t tick, int channel, int program);
  void Control(std::uint32_t tick, int channel, int controller, int value);
  // A note from `tick` for `length` ticks.
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
  QByteArray Encode() const;  // "MTrk" chunk with delta times and end of track

 private:
  struct Event {
    std::uint32_t tick;
    int order;  // note-offs before note-ons at the same tick
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Event> events_;
};

QByteArray MidiFile(const std::vector<MidiTrack>& tracks);  // format 1

}  // namespace pomavert::art
