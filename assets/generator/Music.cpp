// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/generator/Music.h"

#include <array>
#include <vector>

#include "assets/generator/MidiWriter.h"

namespace pomavert::art {

namespace {

constexpr std::uint32_t kBeat = kTicksPerBeat;

struct Tone {
  int key;       // MIDI key; 0 is a rest
  double beats;  // length
};

// Plays a melody from `start`, returns the tick after its last note.
std::uint32_t PlayLine(MidiTrack& track, std::uint32_t start, int channel, const std::vector<Tone>& line,
                       int transpose, int velocity, double legato = 0.92) {
  std::uint32_t tick = start;
  for (const Tone& tone : line) {
    const auto length = static_cast<std::uint32_t>(tone.beats * kBeat);
    if (tone.key > 0)
      track.Note(tick, static_cast<std::uint32_t>(length * legato), channel, tone.key + transpose, velocity);
    tick += length;
  }
  return tick;
}

struct Chord {
  int root;                // bass key
  std::array<int, 3> upper;  // the three chord tones above
};

// ------------------------------------------------------------ Ode to Joy

// Beethoven's theme (Symphony No. 9, 1824), in C; transposed when played.
const std::vector<Tone>& OdeTheme() {
  static const std::vector<Tone> theme{
      {64, 1}, {64, 1}, {65, 1}, {67, 1}, {67, 1}, {65, 1}, {64, 1}, {62, 1},
      {60, 1}, {60, 1}, {62, 1}, {64, 1}, {64, 1.5}, {62, 0.5}, {62, 2},
      {64, 1}, {64, 1}, {65, 1}, {67, 1}, {67, 1}, {65, 1}, {64, 1}, {62, 1},
      {60, 1}, {60, 1}, {62, 1}, {64, 1}, {62, 1.5}, {60, 0.5}, {60, 2},
      {62, 1}, {62, 1}, {64, 1}, {60, 1}, {62, 1}, {64, 0.5}, {65, 0.5}, {64, 1}, {60, 1},
      {62, 1}, {64, 0.5}, {65, 0.5}, {64, 1}, {62, 1}, {60, 1}, {62, 1}, {55, 2},
      {64, 1}, {64, 1}, {65, 1}, {67, 1}, {67, 1}, {65, 1}, {64, 1}, {62, 1},
      {60, 1}, {60, 1}, {62, 1}, {64, 1}, {62, 1.5}, {60, 0.5}, {60, 2},
  };
  return theme;
}

// One chord per bar of the theme, in C.
const std::vector<Chord>& OdeChords() {
  static const Chord C{36, {60, 64, 67}}, G{43, {59, 62, 67}}, G7{43, {59, 65, 67}},
      Am{45, {60, 64, 69}}, F{41, {60, 65, 69}};
  static const std::vector<Chord> chords{C, G, C, G, C, G, C, G7, G, C, G7, C, C, G, Am, C};
  (void)F;
  return chords;
}

void OdeAccompaniment(MidiTrack& bass, MidiTrack& chords, MidiTrack& drums, std::uint32_t start,
                      int transpose, bool full) {
  std::uint32_t bar = start;
  for (const Chord& chord : OdeChords()) {
    // Bass: root on 1, fifth on 3 (walking up on the full pass).
    bass.Note(bar, kBeat * 2 - 40, 1, chord.root + transpose, 92);
    bass.Note(bar + 2 * kBeat, kBeat - 30, 1, chord.root + 7 + transpose, 80);
    bass.Note(bar + 3 * kBeat, kBeat - 30, 1, chord.root + (full ? 12 : 7) + transpose, 74);
    // Chords on the off-beats.
    for (int beat = 0; beat < 4; ++beat) {
      const std::uint32_t at = bar + beat * kBeat + kBeat / 2;
      for (int key : chord.upper) chords.Note(at, kBeat / 2 - 30, 2, key + transpose, full ? 62 : 52);
    }
    if (full) {
      for (int eighth = 0; eighth < 8; ++eighth)
        drums.Note(bar + eighth * kBeat / 2, 60, 9, 42, eighth % 2 == 0 ? 58 : 40);  // closed hat
      drums.Note(bar, 80, 9, 36, 92);
      drums.Note(bar + 2 * kBeat, 80, 9, 36, 84);
      drums.Note(bar + kBeat, 80, 9, 38, 62);
      drums.Note(bar + 3 * kBeat, 80, 9, 38, 66);
    } else {
      drums.Note(bar, 80, 9, 36, 70);
      drums.Note(bar + 2 * kBeat, 80, 9, 37, 50);  // side stick
    }
    bar += 4 * kBeat;
  }
}

}  // namespace

QByteArray OdeToJoyPiece() {
  MidiTrack conductor, melody, bass, chords, drums;
  conductor.Tempo(0, 132);
  conductor.TimeSignature(0, 4, 4);
  melody.Program(0, 0, 12);  // marimba
  bass.Program(0, 1, 33);    // finger bass
  chords.Program(0, 2, 45);  // pizzicato strings
  for (int channel : {0, 1, 2, 9}) {
    MidiTrack& t = channel == 0 ? melody : channel == 1 ? bass : channel == 2 ? chords : drums;
    t.Control(0, channel, 7, channel == 0 ? 110 : 92);
    t.Control(0, channel, 91, 50);
  }
  const int key = 2;  // D major
  // Two bars of lead-in, then the theme three times: marimba, flute over the
  // full band, and vibraphone with the band for the last pass.
  std::uint32_t tick = 0;
  for (int beat = 0; beat < 8; ++beat) {
    bass.Note(tick + beat * kBeat, kBeat - 40, 1, (beat < 4 ? 36 : 43) + key, 80);
    drums.Note(tick + beat * kBeat, 60, 9, 42, 50);
  }
  tick += 8 * kBeat;
  const int programs[3] = {12, 73, 11};
  for (int pass = 0; pass < 3; ++pass) {
    melody.Program(tick, 0, programs[pass]);
    const bool full = pass > 0;
    OdeAccompaniment(bass, chords, drums, tick, key, full);
    tick = PlayLine(melody, tick, 0, OdeTheme(), key + (pass == 2 ? 12 : 0), pass == 1 ? 96 : 104,
                    pass == 1 ? 0.97 : 0.85);
  }
  // Ending: the home chord, held.
  for (int k : {62, 66, 69, 74}) melody.Note(tick, 4 * kBeat, 0, k + 12, 90);
  bass.Note(tick, 4 * kBeat, 1, 38, 96);
  drums.Note(tick, 200, 9, 49, 90);  // crash
  drums.Note(tick, 200, 9, 36, 96);
  return MidiFile({conductor, melody, bass, chords, drums});
}

// ------------------------------------------------------------ the waltz

namespace {

const std::vector<Tone>& WaltzTune() {
  static const std::vector<Tone> tune{
      {76, 2}, {72, 1},           // Am
      {77, 1.5}, {76, 0.5}, {72, 1},  // F
      {67, 2}, {72, 1},           // C
      {74, 3},                    // G
      {72, 1}, {74, 1}, {76, 1},  // Am
      {77, 2}, {81, 1},           // F
      {80, 2}, {76, 1},           // E
      {74, 2}, {71, 1},           // E7
      {72, 1}, {77, 1}, {81, 1},  // F
      {79, 2}, {74, 1},           // G
      {76, 1}, {79, 1}, {83, 1},  // Em
      {81, 3},                    // Am
      {77, 1}, {76, 1}, {74, 1},  // Dm
      {71, 1}, {74, 1}, {79, 1},  // G
      {76, 2}, {72, 1},           // C
      {68, 1}, {71, 1}, {74, 1},  // E
  };
  return tune;
}

const std::vector<Chord>& WaltzChords() {
  static const Chord Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, C{36, {55, 60, 64}},
      G{43, {55, 59, 62}}, E{40, {56, 59, 64}}, E7{40, {56, 62, 64}}, Em{40, {55, 59, 64}},
      Dm{38, {57, 62, 65}};
  static const std::vector<Chord> chords{Am, F, C, G, Am, F, E, E7, F, G, Em, Am, Dm, G, C, E};
  return chords;
}

// A second voice for the middle pass: long notes a sixth or third below.
std::vector<Tone> Counterline() {
  std::vector<Tone> line;
  for (const Chord& chord : WaltzChords()) line.push_back({chord.upper[1] + 12, 3});
  return line;
}

}  // namespace

QByteArray MeadowWaltz() {
  MidiTrack conductor, melody, harmony, guitar, bass;
  conductor.Tempo(0, 108);
  conductor.TimeSignature(0, 3, 4);
  melody.Program(0, 0, 10);   // music box
  harmony.Program(0, 3, 48);  // strings
  guitar.Program(0, 2, 24);   // nylon guitar
  bass.Program(0, 1, 32);     // acoustic bass
  melody.Control(0, 0, 7, 112);
  harmony.Control(0, 3, 7, 70);
  guitar.Control(0, 2, 7, 88);
  bass.Control(0, 1, 7, 96);
  for (int channel = 0; channel < 4; ++channel) {
    MidiTrack& t = channel == 0 ? melody : channel == 1 ? bass : channel == 2 ? guitar : harmony;
    t.Control(0, channel, 91, 64);
  }

  std::uint32_t tick = 0;
  const int programs[3] = {10, 73, 8};  // music box, flute, celesta
  for (int pass = 0; pass < 3; ++pass) {
    melody.Program(tick, 0, programs[pass]);
    std::uint32_t bar = tick;
    for (const Chord& chord : WaltzChords()) {
      bass.Note(bar, kBeat - 40, 1, chord.root, 90);
      for (int beat = 1; beat <= 2; ++beat)
        for (int key : chord.upper) guitar.Note(bar + beat * kBeat, kBeat - 60, 2, key, beat == 1 ? 64 : 56);
      bar += 3 * kBeat;
    }
    if (pass >= 1) PlayLine(harmony, tick, 3, Counterline(), 0, pass == 1 ? 60 : 52, 0.98);
    tick = PlayLine(melody, tick, 0, WaltzTune(), pass == 2 ? 12 : 0, 100, pass == 1 ? 0.96 : 0.8);
  }
  // Close on A minor, gently.
  bass.Note(tick, 6 * kBeat, 1, 33, 90);
  for (int key : {57, 60, 64}) guitar.Note(tick, 6 * kBeat, 2, key, 60);
  melody.Note(tick, 6 * kBeat, 0, 81, 90);
  harmony.Note(tick, 6 * kBeat, 3, 76, 56);
  return MidiFile({conductor, melody, bass, guitar, harmony});
}

}  // namespace pomavert::art
